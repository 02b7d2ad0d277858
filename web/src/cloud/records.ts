// The cloud project records and the small conversions around them: cleaning a record for the
// document database and the summaries the project manager lists.
import type { BlockTemplate, Fabric, ProjectSummary, Wall } from '../model';

/** One fabric of a cloud project: the fabric without its image, which lives at `storageUrl`. */
export interface CloudProjectFabric {
  id: string;
  name: string;
  color?: Fabric['color'];
  tags?: Fabric['tags'];
  cropRect?: Fabric['cropRect'];
  storageUrl: string;
}

/** The document users/{uid}/projects/{projectId}. */
export interface CloudProject {
  name: string;
  savedAt: number;
  wall: Wall;
  fabrics: CloudProjectFabric[];
  /** Written by older versions only: fabric id to image address. */
  images?: Record<string, string>;
}

/**
 * The document database refuses fields without a value: such fields are left out, and list
 * elements without a value become null. Everything else is copied as it is.
 */
export function stripUndefined<T>(value: T): T {
  if (Array.isArray(value)) return value.map((v) => (v === undefined ? null : stripUndefined(v))) as T;
  if (value === null || typeof value !== 'object') return value;
  const out: Record<string, unknown> = {};
  for (const [key, v] of Object.entries(value as Record<string, unknown>)) {
    if (v !== undefined) out[key] = stripUndefined(v);
  }
  return out as T;
}

type Loose = Record<string, unknown>;
const asObj = (v: unknown): Loose => (v && typeof v === 'object' && !Array.isArray(v) ? (v as Loose) : {});
const count = (v: unknown) => (Array.isArray(v) ? v.length : 0);
const whole = (v: unknown) => (typeof v === 'number' && Number.isFinite(v) ? v : 0);

/** The list entry of one stored project document; every field has a fallback. */
export function summaryOf(id: string, data: unknown): ProjectSummary {
  const doc = asObj(data);
  const wall = asObj(doc.wall);
  return {
    id,
    name: typeof doc.name === 'string' && doc.name ? doc.name : 'Untitled',
    savedAt: whole(doc.savedAt),
    rows: whole(wall.rows),
    cols: whole(wall.cols),
    blockCount: count(wall.blocks),
    fabricCount: count(doc.fabrics),
  };
}

/** The fabric's fields carried into the cloud record, with the stored image's address. */
export function cloudFabric(fabric: Fabric, storageUrl: string): CloudProjectFabric {
  const { id, name, color, tags, cropRect } = fabric;
  return { id, name, color, tags, cropRect, storageUrl };
}

/** Where a stored fabric's image is: its `storageUrl`, else the legacy `images` entry, else none. */
export function storedImageAddress(fabric: Loose, legacy: unknown): string {
  if (typeof fabric.storageUrl === 'string' && fabric.storageUrl) return fabric.storageUrl;
  const old = asObj(legacy)[String(fabric.id)];
  return typeof old === 'string' ? old : '';
}

/** A loaded fabric record, before the restore funnel checks it. */
export function loadedFabric(fabric: Loose, imageUrl: string): Loose {
  const { id, name, color, tags, cropRect } = fabric;
  return stripUndefined({ id, name, imageUrl, color, tags, cropRect });
}

const pick = (source: Loose, keys: readonly string[]): Loose => {
  const out: Loose = {};
  for (const key of keys) if (source[key] !== undefined) out[key] = source[key];
  return out;
};
const WALL_KEYS = [
  'rows',
  'cols',
  'blockSizeInches',
  'blocks',
  'layout',
  'settingTriangles',
  'settingFabricId',
  'sashing',
  'border',
  'customTemplates',
  'applique',
] as const;
const SASHING_KEYS = ['enabled', 'widthInches', 'fabricId', 'cornerFabricId'] as const;
const BORDER_KEYS = ['enabled', 'widthInches', 'fabricId', 'innerBorder'] as const;
const INNER_BORDER_KEYS = ['widthInches', 'fabricId'] as const;
const TEMPLATE_KEYS = ['id', 'name', 'category', 'gridSize', 'defaultSizeInches', 'viewBox', 'regions'] as const;

const only = (v: unknown, keys: readonly string[]) =>
  !v || typeof v !== 'object' || Object.keys(v).every((k) => keys.includes(k));
function onlyKnownKeys(w: Loose): boolean {
  const border = w.border as Loose | undefined;
  return (
    only(w, WALL_KEYS) &&
    only(w.sashing, SASHING_KEYS) &&
    only(border, BORDER_KEYS) &&
    only(border?.innerBorder, INNER_BORDER_KEYS)
  );
}

/**
 * The wall as the rules take it: each of its maps holds only the keys the program writes (a design
 * from an older file may carry others), so the cloud record names its keys as the rules require.
 */
export function cloudWall(wall: Wall): Wall {
  if (onlyKnownKeys(wall as unknown as Loose)) return wall;
  const w = pick(wall as unknown as Loose, WALL_KEYS);
  if (w.sashing && typeof w.sashing === 'object') w.sashing = pick(w.sashing as Loose, SASHING_KEYS);
  if (w.border && typeof w.border === 'object') {
    const border = pick(w.border as Loose, BORDER_KEYS);
    if (border.innerBorder && typeof border.innerBorder === 'object') {
      border.innerBorder = pick(border.innerBorder as Loose, INNER_BORDER_KEYS);
    }
    w.border = border;
  }
  return w as unknown as Wall;
}

/** A block template with only the keys the program writes, as the gallery's rules take it. */
export const cloudTemplate = (template: BlockTemplate): BlockTemplate =>
  pick(template as unknown as Loose, TEMPLATE_KEYS) as unknown as BlockTemplate;
