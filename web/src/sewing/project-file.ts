// The ".tessaline" project file: one JSON text holding the wall exactly as held and the
// fabrics with their image addresses. Reading a file goes through the model's restore checks,
// so a file that would break the design is refused instead of loaded.
import { fileImageAddress, restoreFabrics, restoreWall, type Fabric, type ProjectState, type Wall } from '../model';

export const PROJECT_FILE_EXTENSION = 'tessaline';
export const PROJECT_FILE_FILTER = { name: 'Tessaline Project', extensions: [PROJECT_FILE_EXTENSION] };
export const INVALID_FILE = 'Invalid .tessaline file';

export interface ProjectFileFabric {
  id: string;
  name: string;
  color?: Fabric['color'];
  tags?: string[];
  imageDataUrl: string;
}

export interface ProjectFile {
  version: number;
  wall: Wall;
  fabrics: ProjectFileFabric[];
  savedAt: number;
}

/** "quilt-design" gives "quilt-design.tessaline"; an empty name gives "quilt.tessaline". */
export function projectFileName(name: string): string {
  return `${name || 'quilt'}.${PROJECT_FILE_EXTENSION}`;
}

/** The file's text: compact JSON, keys in a fixed order, a fabric's crop not written. */
export function serializeProjectFile(wall: Wall, fabrics: Fabric[], savedAt: number): string {
  const file: ProjectFile = {
    version: 1,
    wall,
    fabrics: fabrics.map((f) => ({ id: f.id, name: f.name, color: f.color, tags: f.tags, imageDataUrl: f.imageUrl })),
    savedAt,
  };
  // Absent colour groups and tags stay absent: JSON leaves undefined members out.
  return JSON.stringify(file);
}

function toFabric(raw: unknown): unknown {
  if (!raw || typeof raw !== 'object') return raw;
  const f = raw as Record<string, unknown>;
  const fabric: Record<string, unknown> = { id: f.id, name: f.name, imageUrl: fileImageAddress(f.imageDataUrl) };
  if (f.color !== undefined) fabric.color = f.color;
  if (f.tags !== undefined) fabric.tags = f.tags;
  return fabric;
}

/**
 * Reads a file's text. Returns null for an empty file (nothing to open); throws the JSON
 * parser's error for text that is not JSON, and INVALID_FILE for anything else it refuses.
 */
export function parseProjectFile(text: string): ProjectState | null {
  const body = text.charCodeAt(0) === 0xfeff ? text.slice(1) : text;
  if (body === '') return null;
  const data: unknown = JSON.parse(body);
  if (!data || typeof data !== 'object') throw new Error(INVALID_FILE);
  const { version, wall, fabrics } = data as Record<string, unknown>;
  if (!version || !wall || !fabrics || !Array.isArray(fabrics)) throw new Error(INVALID_FILE);
  const restoredWall = restoreWall(wall);
  const restoredFabrics = restoreFabrics(fabrics.map(toFabric));
  if (!restoredWall.ok || !restoredFabrics.ok) throw new Error(INVALID_FILE);
  return { wall: restoredWall.value, fabrics: restoredFabrics.value };
}
