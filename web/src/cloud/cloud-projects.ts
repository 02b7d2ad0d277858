// Listing, saving, loading and deleting the signed-in user's cloud projects. Plain functions
// over the gateway; `useCloudProjects` holds their state. Failures are console messages with
// fixed prefixes and null, empty or unchanged results.
import {
  cloudImageAddress,
  fetchImageAsDataUrl,
  restoreProjectState,
  type Fabric,
  type ProjectState,
  type ProjectSummary,
  type Wall,
} from '../model';
import type { CloudGateway } from './gateway';
import { NAME_LIMIT } from './read-texts';
import { storeImage } from './image-upload';
import { cloudFabric, cloudWall, loadedFabric, storedImageAddress, stripUndefined, summaryOf } from './records';

export const LIST_FAILED = 'Failed to list cloud projects:';
export const SAVE_FAILED = 'Failed to save to cloud:';
export const LOAD_FAILED = 'Failed to load cloud project:';
export const DELETE_FAILED = 'Failed to delete cloud project:';
export const LIST_LIMIT = 50;

export interface ProjectsContext {
  gateway: () => Promise<CloudGateway>;
  uid: string;
  progress: (text: string) => void;
  now?: () => number;
}

export const projectFolder = (uid: string, id: string) => `users/${uid}/projects/${id}/fabrics`;

export async function listCloudProjects(ctx: ProjectsContext): Promise<ProjectSummary[] | null> {
  try {
    const docs = await (await ctx.gateway()).listProjectDocs(ctx.uid, LIST_LIMIT);
    return docs.map((d) => summaryOf(d.id, d.data));
  } catch (error) {
    console.error(LIST_FAILED, error);
    return null;
  }
}

// The storage SDK decodes each photo's base64 on the page thread as its upload starts: started
// all at once, forty photos make one task of most of a second. A few at a time, each start in a
// task of its own, keep the page answering while the uploads still overlap.
export const UPLOADS_AT_ONCE = 4;

/** `work` over the items, at most `limit` at once, each started in a task of its own; results in order. */
export async function inTurns<T, R>(items: readonly T[], limit: number, work: (item: T) => Promise<R>): Promise<R[]> {
  const results = new Array<R>(items.length);
  let next = 0;
  const lane = async () => {
    while (next < items.length) {
      const i = next++;
      await new Promise((resolve) => setTimeout(resolve, 0));
      results[i] = await work(items[i]);
    }
  };
  await Promise.all(Array.from({ length: Math.max(1, Math.min(limit, items.length)) }, lane));
  return results;
}

/** Writes the project; its id, or null (the caller lists afterwards either way it succeeds). */
export async function saveCloudProject(
  ctx: ProjectsContext,
  name: string,
  wall: Wall,
  fabrics: Fabric[],
  projectId?: string,
): Promise<string | null> {
  const now = ctx.now ?? Date.now;
  ctx.progress('Preparing...');
  try {
    const gw = await ctx.gateway();
    const id = projectId ?? `proj-${now()}`;
    ctx.progress(`Uploading ${fabrics.length} fabric(s)...`);
    const folder = projectFolder(ctx.uid, id);
    const stored = await inTurns(fabrics, UPLOADS_AT_ONCE, async (f) =>
      cloudFabric(f, await storeImage(gw, `${folder}/${f.id}`, f.imageUrl)),
    );
    ctx.progress('Saving project data...');
    const record = { name: name.slice(0, NAME_LIMIT), savedAt: now(), wall: cloudWall(wall), fabrics: stored };
    await gw.setProjectDoc(ctx.uid, id, stripUndefined(record));
    return id;
  } catch (error) {
    console.error(SAVE_FAILED, error);
    return null;
  }
}

/** The project's design with its images as data URLs where they could be fetched, or null. */
export async function loadCloudProject(ctx: ProjectsContext, projectId: string): Promise<ProjectState | null> {
  ctx.progress('Loading project...');
  try {
    const data = await (await ctx.gateway()).getProjectDoc(ctx.uid, projectId);
    if (!data || typeof data !== 'object') return null;
    const doc = data as { wall?: unknown; fabrics?: unknown; images?: unknown };
    const stored = Array.isArray(doc.fabrics) ? doc.fabrics : [];
    const fabrics = [];
    for (let i = 0; i < stored.length; i++) {
      ctx.progress(`Loading fabric ${i + 1} of ${stored.length}...`);
      const fabric = (stored[i] ?? {}) as Record<string, unknown>;
      const address = storedImageAddress(fabric, doc.images);
      // An image that cannot be fetched keeps its address.
      const image = cloudImageAddress(address) ? (await fetchImageAsDataUrl(address)) || address : address;
      fabrics.push(loadedFabric(fabric, image));
    }
    const restored = restoreProjectState({ wall: doc.wall, fabrics });
    if (!restored.ok) throw new Error(`the stored project is damaged: ${restored.reason}`);
    return restored.value;
  } catch (error) {
    console.error(LOAD_FAILED, error);
    return null;
  }
}

/**
 * Removes the document first and its images only after that: a document that could not be
 * removed keeps every image it points at.
 */
export async function deleteCloudProject(ctx: ProjectsContext, projectId: string): Promise<void> {
  let gw: CloudGateway;
  try {
    gw = await ctx.gateway();
    await gw.deleteProjectDoc(ctx.uid, projectId);
  } catch (error) {
    console.error(DELETE_FAILED, error);
    return;
  }
  const files = await gw.listFiles(projectFolder(ctx.uid, projectId)).catch(() => [] as string[]);
  await Promise.all(files.map((path) => gw.deleteFile(path).catch(() => {})));
}
