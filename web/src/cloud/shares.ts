// Share links: a read-only copy of the design under shares/{shareId}, its images under
// shares/{shareId}/{fabricId}. Plain functions over the gateway; `useShareLinks` holds the state.
import { fetchImageAsDataUrl, restoreProjectState, type Fabric, type Wall } from '../model';
import type { CloudGateway } from './gateway';
import { asShareId, newShareId } from './ids';
import { parseDataUrl, stripUndefined } from './records';
import { bucketHome, shareImageUse, type BucketHome } from './share-images';
import type { AuthUser, SharedDesign } from './tool-props';

export const SHARE_FAILED = 'Failed to create share link:';
export const SHARE_LOAD_FAILED = 'Failed to load shared design:';
export const ANONYMOUS = 'Anonymous Quilter';
export const SHARE_TEXT_LIMIT = 100;

export interface SharedFabric {
  id: string;
  name: string;
  color?: Fabric['color'];
  tags?: Fabric['tags'];
  storageUrl: string;
}

export interface ShareRecord {
  authorUid: string;
  authorName: string;
  title: string;
  wall: Wall;
  fabrics: SharedFabric[];
  createdAt: number;
}

export interface ShareContext {
  gateway: () => Promise<CloudGateway>;
  /** The page's origin and path, before "?share=". */
  linkBase: string;
  now?: () => number;
  newId?: () => string;
  home?: BucketHome;
  /** Told why a share that exists could not be opened (its design failed the restore checks). */
  onRefused?: (reason: string) => void;
}

export const shareLink = (linkBase: string, shareId: string) => `${linkBase}?share=${shareId}`;

/**
 * The fabric's stored image address. A failed upload fails the whole share: a link whose design
 * silently lost its photos would look like a success.
 */
async function storeShareImage(gw: CloudGateway, shareId: string, fabric: Fabric): Promise<string> {
  const url = fabric.imageUrl ?? '';
  if (url.startsWith('data:')) {
    const { payload, contentType } = parseDataUrl(url);
    if (!payload) return '';
    return gw.uploadImageWithMetadata(`shares/${shareId}/${fabric.id}`, payload, contentType, { shareId });
  }
  return url.startsWith('http') ? url : '';
}

export async function createShare(
  ctx: ShareContext,
  user: AuthUser | null,
  title: string,
  wall: Wall,
  fabrics: Fabric[],
): Promise<string | null> {
  if (!user) return null;
  try {
    const gw = await ctx.gateway();
    const shareId = (ctx.newId ?? newShareId)();
    const stored = await Promise.all(
      fabrics.map(async (f): Promise<SharedFabric> => {
        const storageUrl = await storeShareImage(gw, shareId, f);
        return { id: f.id, name: f.name, color: f.color, tags: f.tags, storageUrl };
      }),
    );
    const record: ShareRecord = {
      authorUid: user.uid,
      authorName: (user.displayName || ANONYMOUS).slice(0, SHARE_TEXT_LIMIT),
      title: title.slice(0, SHARE_TEXT_LIMIT),
      wall,
      fabrics: stored,
      createdAt: (ctx.now ?? Date.now)(),
    };
    await gw.setDoc(`shares/${shareId}`, stripUndefined(record));
    return shareLink(ctx.linkBase, shareId);
  } catch (error) {
    console.error(SHARE_FAILED, error);
    return null;
  }
}

const text = (v: unknown, fallback = '') => (typeof v === 'string' ? v : fallback);

async function loadShareImage(address: unknown, home: BucketHome): Promise<string> {
  const use = shareImageUse(address, home);
  if (use === 'none') return '';
  if (use === 'keep') return address as string;
  return (await fetchImageAsDataUrl(address)) || (address as string);
}

/** The shared design, passed through the restore funnel, or null (missing, malformed id, damaged). */
export async function loadSharedDesign(ctx: ShareContext, shareId: string): Promise<SharedDesign | null> {
  const id = asShareId(shareId);
  if (!id) return null;
  try {
    const data = await (await ctx.gateway()).getDoc(`shares/${id}`);
    if (!data || typeof data !== 'object') return null;
    const doc = data as Record<string, unknown>;
    const home = ctx.home ?? bucketHome();
    const stored = Array.isArray(doc.fabrics) ? doc.fabrics : [];
    const fabrics = await Promise.all(
      stored.map(async (raw) => {
        const f = (raw ?? {}) as Record<string, unknown>;
        const imageUrl = await loadShareImage(f.storageUrl, home);
        return stripUndefined({ id: f.id, name: f.name, imageUrl, color: f.color, tags: f.tags });
      }),
    );
    const restored = restoreProjectState({ wall: doc.wall, fabrics });
    if (!restored.ok) {
      ctx.onRefused?.(restored.reason);
      throw new Error(`the shared design is damaged: ${restored.reason}`);
    }
    return {
      wall: restored.value.wall,
      fabrics: restored.value.fabrics,
      title: text(doc.title).slice(0, SHARE_TEXT_LIMIT),
      authorName: text(doc.authorName, ANONYMOUS).slice(0, SHARE_TEXT_LIMIT),
    };
  } catch (error) {
    console.error(SHARE_LOAD_FAILED, error);
    return null;
  }
}
