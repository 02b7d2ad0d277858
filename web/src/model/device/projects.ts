// Named designs kept on the device: an index of summaries and one record per project in key-value
// storage, the project's images in the indexed database ("project-images", keyed by project id).
// Saves and deletes run one after the other, so an earlier save never writes its image map over a
// later one's; their storage failures reach the caller. Every user of the device sees one list.
import type { Fabric, FabricImageMap, ProjectState, ProjectSummary, Wall } from '../types';
import { restoreFabrics, restoreWall } from '../restore';
import { device } from './gateway';
import { emptyImageMap, isRecord, ownImage } from './image-map';
import { imageDataFor } from './image-data';
import { createSerialQueue } from './serial';
import { PROJECT_IMAGES_STORE, PROJECTS_INDEX_KEY, projectKey, unreadableKey } from './keys';
import { toFabricMeta } from './current-design';

export const LOAD_PROJECT_WARNING = 'Load named project failed:';

const inOrder = createSerialQueue();

const isText = (v: unknown): v is string => typeof v === 'string';
const isCount = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v);

function isSummary(v: unknown): v is ProjectSummary {
  return (
    isRecord(v) &&
    isText(v.id) &&
    isText(v.name) &&
    [v.savedAt, v.rows, v.cols, v.blockCount, v.fabricCount].every(isCount)
  );
}

/** The index as stored; an entry another version wrote in some other shape is left out. */
export function listDeviceProjects(): ProjectSummary[] {
  try {
    const text = device().kv.getItem(PROJECTS_INDEX_KEY);
    const parsed: unknown = text === null ? [] : JSON.parse(text);
    return Array.isArray(parsed) ? parsed.filter(isSummary) : [];
  } catch {
    return [];
  }
}

/** The index a save or delete writes over; one that cannot be read is first kept aside. */
function indexToRewrite(): ProjectSummary[] {
  const { kv } = device();
  const text = kv.getItem(PROJECTS_INDEX_KEY);
  if (text === null) return [];
  try {
    const parsed: unknown = JSON.parse(text);
    if (Array.isArray(parsed)) return parsed.filter(isSummary);
  } catch {
    // Kept aside below.
  }
  kv.setItem(unreadableKey(PROJECTS_INDEX_KEY), text);
  return [];
}

/**
 * The fabrics' images as data URLs, one fabric after the other; a failed fetch gives nothing, so
 * the map keeps the image stored for that fabric before.
 */
async function imageUpdates(fabrics: readonly Fabric[]): Promise<FabricImageMap> {
  const updates = emptyImageMap();
  for (const f of fabrics) {
    const image = await imageDataFor(f.imageUrl);
    if (image) updates[f.id] = image;
  }
  return updates;
}

function summaryOf(id: string, name: string, wall: Wall, fabrics: readonly Fabric[]): ProjectSummary {
  return {
    id,
    name,
    savedAt: Date.now(),
    rows: wall.rows,
    cols: wall.cols,
    blockCount: wall.blocks.length,
    fabricCount: fabrics.length,
  };
}

/** Project id "proj-" and the time; a save under an existing id replaces that project. */
export function saveDeviceProject(name: string, wall: Wall, fabrics: readonly Fabric[], id?: string): Promise<string> {
  const projectId = id ?? `proj-${Date.now()}`;
  return inOrder(async () => {
    const dev = device();
    dev.kv.setItem(projectKey(projectId), JSON.stringify({ wall, fabrics: fabrics.map(toFabricMeta) }));
    // The image job reads the stored map first and fails when it cannot: a map that cannot be read
    // is never replaced, and the save fails to its caller.
    await dev.images({
      kind: 'images',
      store: PROJECT_IMAGES_STORE,
      key: projectId,
      updates: await imageUpdates(fabrics),
      keep: fabrics.map((f) => f.id),
    });
    const index = indexToRewrite().filter((p) => p.id !== projectId);
    dev.kv.setItem(PROJECTS_INDEX_KEY, JSON.stringify([summaryOf(projectId, name, wall, fabrics), ...index]));
    return projectId;
  });
}

async function readImageMap(id: string, inline: unknown): Promise<unknown> {
  try {
    const map = await device().db.read(PROJECT_IMAGES_STORE, id);
    if (isRecord(map)) return map;
  } catch {
    // Falls back to the images an earlier version kept inside the record.
  }
  return isRecord(inline) ? inline : emptyImageMap();
}

/** The project as saved, or null when there is none or it cannot be read (with a warning). */
export async function loadDeviceProject(id: string): Promise<ProjectState | null> {
  try {
    const text = device().kv.getItem(projectKey(id));
    if (text === null) return null;
    const record: unknown = JSON.parse(text);
    if (!isRecord(record)) throw new Error('the project record is not an object');
    const wall = restoreWall(record.wall);
    if (!wall.ok) throw new Error(wall.reason);
    const metas = restoreFabrics(record.fabrics ?? []);
    if (!metas.ok) throw new Error(metas.reason);
    const images = await readImageMap(id, record.images);
    const fabrics = metas.value.map((m) => ({ ...toFabricMeta(m), imageUrl: ownImage(images, m.id) ?? '' }));
    return { wall: wall.value, fabrics };
  } catch (error) {
    console.warn(LOAD_PROJECT_WARNING, error);
    return null;
  }
}

/** Removes the record, the image map (whatever that delete gives) and the index entry. */
export function deleteDeviceProject(id: string): Promise<void> {
  return inOrder(async () => {
    const dev = device();
    dev.kv.removeItem(projectKey(id));
    await dev.db.remove(PROJECT_IMAGES_STORE, id).catch(() => undefined);
    const index = indexToRewrite().filter((p) => p.id !== id);
    dev.kv.setItem(PROJECTS_INDEX_KEY, JSON.stringify(index));
  });
}
