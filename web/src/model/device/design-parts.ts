// A design cut into the parts the durable store keeps: each placed block on its own, the block
// order, the design's templates, its appliqué, its fabric list, and the wall's own fields in the
// head. The store's operations share unchanged blocks between walls, so what changed since the
// last commit is found by identity, without turning the wall into text.
import type { Fabric, FabricMeta, PlacedBlock, Wall } from '../types';

export const ORDER_PART = 'order';
export const TEMPLATES_PART = 'templates';
export const APPLIQUE_PART = 'applique';
export const FABRICS_PART = 'fabrics';
const BLOCK_PREFIX = 'b:';

/** What the last commit (or the load) left stored, by reference. */
export interface WrittenDesign {
  /** The wall's block list these were taken from: the same list again changes no block. */
  list: readonly PlacedBlock[];
  blocks: Map<string, PlacedBlock>;
  order: string[];
  templates: unknown;
  applique: unknown;
  fabrics: readonly Fabric[] | null;
}

/** The wall's own fields (all but the three lists kept apart) and the order of its keys. */
export interface HeadFields {
  keys: string[];
  fields: Record<string, unknown>;
}

export interface DesignDiff {
  puts: [string, unknown][];
  deletes: string[];
  written: WrittenDesign;
  head: HeadFields;
}

/** A fabric without its image; absent fields stay absent. */
export function toFabricMeta(f: Fabric): FabricMeta {
  const meta: FabricMeta = { id: f.id, name: f.name };
  if (f.color !== undefined) meta.color = f.color;
  if (f.tags !== undefined) meta.tags = f.tags;
  if (f.cropRect !== undefined) meta.cropRect = f.cropRect;
  return meta;
}

const APART = new Set(['blocks', 'customTemplates', 'applique']);

/** Each block by a key that stays while the block keeps its id; ids that repeat get a numbered key. */
function keyBlocks(blocks: readonly PlacedBlock[], each?: (key: string, block: PlacedBlock, i: number) => void) {
  const order: string[] = new Array(blocks.length);
  const byKey = new Map<string, PlacedBlock>();
  for (let i = 0; i < blocks.length; i++) {
    const block = blocks[i];
    let key = String(block.id);
    for (let n = 2; byKey.has(key); n++) key = `${String(block.id)}\u0000${n}`;
    byKey.set(key, block);
    order[i] = key;
    each?.(key, block, i);
  }
  return { order, byKey };
}

function headFields(wall: Wall): HeadFields {
  const keys = Object.keys(wall);
  const fields: Record<string, unknown> = {};
  for (const k of keys) if (!APART.has(k)) fields[k] = (wall as unknown as Record<string, unknown>)[k];
  return { keys, fields };
}

/** The parts that changed since `before` (all of them when nothing is known to be stored). */
export function diffDesign(
  before: WrittenDesign | null,
  wall: Wall,
  fabrics: readonly Fabric[],
  toMeta: (f: Fabric) => FabricMeta,
): DesignDiff {
  const puts: [string, unknown][] = [];
  const deletes: string[] = [];
  let order: string[];
  let blocks: Map<string, PlacedBlock>;
  if (before && before.list === wall.blocks) ({ order, blocks } = before);
  else {
    let moved = !before || before.order.length !== wall.blocks.length;
    ({ order, byKey: blocks } = keyBlocks(wall.blocks, (key, block, i) => {
      if (before?.blocks.get(key) !== block) puts.push([BLOCK_PREFIX + key, block]);
      if (!moved && before?.order[i] !== key) moved = true;
    }));
    if (before) for (const key of before.blocks.keys()) if (!blocks.has(key)) deletes.push(BLOCK_PREFIX + key);
    if (moved) puts.push([ORDER_PART, order]);
  }
  if (!before || before.templates !== wall.customTemplates) puts.push([TEMPLATES_PART, wall.customTemplates ?? null]);
  if (!before || before.applique !== wall.applique) puts.push([APPLIQUE_PART, wall.applique ?? null]);
  if (!before || before.fabrics !== fabrics) puts.push([FABRICS_PART, fabrics.map(toMeta)]);
  const written = {
    list: wall.blocks,
    blocks,
    order,
    templates: wall.customTemplates,
    applique: wall.applique,
    fabrics,
  };
  return { puts, deletes, written, head: headFields(wall) };
}

export interface JoinedDesign {
  /** The wall as stored, in its own key order; checked by the restore funnel afterwards. */
  wall: unknown;
  fabrics: unknown;
}

/** Puts a stored design together again; throws when a part it names is missing. */
export function joinDesign(parts: Map<string, unknown>, head: HeadFields): JoinedDesign {
  const order = parts.get(ORDER_PART);
  if (!Array.isArray(order)) throw new Error('the stored block order is missing');
  const wall: Record<string, unknown> = {};
  for (const key of head.keys) {
    if (key === 'blocks') {
      wall.blocks = order.map((k) => {
        const block = parts.get(BLOCK_PREFIX + String(k));
        if (block === undefined) throw new Error(`the stored block ${String(k)} is missing`);
        return block;
      });
    } else if (key === 'customTemplates') wall.customTemplates = parts.get(TEMPLATES_PART);
    else if (key === 'applique') wall.applique = parts.get(APPLIQUE_PART);
    else wall[key] = head.fields[key];
  }
  return { wall, fabrics: parts.get(FABRICS_PART) };
}

/** What a design put in place from the store counts as written, so its first save writes nothing. */
export function writtenFrom(wall: Wall, fabrics: readonly Fabric[]): { written: WrittenDesign; head: HeadFields } {
  const { order, byKey: blocks } = keyBlocks(wall.blocks);
  const written = {
    list: wall.blocks,
    blocks,
    order,
    templates: wall.customTemplates,
    applique: wall.applique,
    fabrics,
  };
  return { written, head: headFields(wall) };
}

/** A short mark of a stored text: its length and a 32-bit FNV-1a hash. */
export function fingerprint(...texts: (string | null)[]): string {
  let h = 0x811c9dc5;
  let length = 0;
  for (const text of texts) {
    const t = text ?? '\u0000null';
    length += t.length;
    for (let i = 0; i < t.length; i++) {
      h ^= t.charCodeAt(i);
      h = Math.imul(h, 0x01000193);
    }
    h ^= 0x1f;
  }
  return `${length}:${(h >>> 0).toString(36)}`;
}
