// Share links: a read-only copy of the design under shares/{shareId}, its images under
// shares/{shareId}/{fabricId}, written in that order after the claim shareClaims/{shareId}; the
// claim and the record are each counted in the user's quota (quota.ts). Plain functions over the
// gateway; `useShareLinks` holds the state.
import {
  checkInlineImageHead,
  fetchImageAsDataUrl,
  restoreProjectState,
  type Fabric,
  type InlineImage,
  type Wall,
} from '../model';
import type { CloudGateway } from './gateway';
import { asShareId, newShareId } from './ids';
import { FABRIC_LIMIT, NAME_LIMIT } from './read-texts';
import { inlineImage, storeImage } from './image-upload';
import { cloudWall, stripUndefined } from './records';
import { clockRefusal, serverNow } from './server-clock';
import { shownFabric, shownText } from './shown-text';
import { bucketHome, shareImageUse, type BucketHome } from './share-images';
import type { AuthUser, SharedDesign } from './tool-props';

export const SHARE_FAILED = 'Failed to create share link:';
export const SHARE_LOAD_FAILED = 'Failed to load shared design:';
export const ANONYMOUS = 'Anonymous Quilter';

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

/**
 * shareClaims/{shareId}: who may store the share's images, and under which fabric ids; its
 * `createdAt` is stored as the server's time (the hour its folder is open counts from it).
 */
export interface ShareClaim {
  authorUid: string;
  fabricIds: string[];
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
  /** Told what the user should do when a share was refused for the device clock. */
  onClockOff?: (text: string) => void;
}

export const shareLink = (linkBase: string, shareId: string) => `${linkBase}?share=${shareId}`;

/**
 * The first bytes of a base64 image must be the type it is labelled with: the bucket keeps
 * nothing else, and a share of a photo it would refuse should fail before anything is stored.
 */
function checkInlineImage(fabric: Fabric, image: InlineImage) {
  try {
    checkInlineImageHead(image);
  } catch (error) {
    throw new Error(`fabric ${fabric.id}: ${(error as Error).message}`);
  }
}

/**
 * The fabric's stored image address. A failed upload fails the whole share: a link whose design
 * silently lost its photos would look like a success.
 */
function storeShareImage(gw: CloudGateway, shareId: string, fabric: Fabric): Promise<string> {
  return storeImage(gw, shareImagePath(shareId, fabric.id), fabric.imageUrl, { shareId });
}

const shareImagePath = (shareId: string, fabricId: string) => `shares/${shareId}/${fabricId}`;

/**
 * The claim comes first: the storage rules take images under shares/{shareId} only from the
 * claim's author, only under the fabric ids it lists, and only until the share record exists.
 */
function shareClaim(user: AuthUser, fabrics: Fabric[]): ShareClaim {
  if (fabrics.length > FABRIC_LIMIT) {
    throw new Error(`a design of ${fabrics.length} fabrics is over the ${FABRIC_LIMIT} a share holds`);
  }
  const fabricIds = new Set<string>();
  for (const f of fabrics) {
    const image = inlineImage(f.imageUrl);
    if (!image) continue;
    checkInlineImage(f, image);
    fabricIds.add(f.id);
  }
  return { authorUid: user.uid, fabricIds: [...fabricIds] };
}

/** A share that failed takes back the images it stored; what cannot be removed stays unreachable. */
async function dropShareImages(gw: CloudGateway, shareId: string, claim: ShareClaim) {
  await Promise.all(claim.fabricIds.map((id) => gw.deleteFile(shareImagePath(shareId, id)).catch(() => {})));
}

export async function createShare(
  ctx: ShareContext,
  user: AuthUser | null,
  title: string,
  wall: Wall,
  fabrics: Fabric[],
): Promise<string | null> {
  if (!user) return null;
  const now = ctx.now ?? serverNow;
  const stamp = now();
  let reached: CloudGateway | null = null;
  let claimed: { gw: CloudGateway; shareId: string; claim: ShareClaim } | null = null;
  try {
    const gw = await ctx.gateway();
    reached = gw;
    const shareId = (ctx.newId ?? newShareId)();
    const claim = shareClaim(user, fabrics);
    const count = (kind: 'claim' | 'share') => ({ uid: user.uid, kind, id: shareId, now: now() });
    await gw.createCounted(`shareClaims/${shareId}`, { ...claim }, count('claim'), ['createdAt']);
    claimed = { gw, shareId, claim };
    const stored = await Promise.all(
      fabrics.map(async (f): Promise<SharedFabric> => {
        const storageUrl = await storeShareImage(gw, shareId, f);
        return { id: f.id, name: f.name, color: f.color, tags: f.tags, storageUrl };
      }),
    );
    const record: ShareRecord = {
      authorUid: user.uid,
      authorName: (user.displayName || ANONYMOUS).slice(0, NAME_LIMIT),
      title: title.slice(0, NAME_LIMIT),
      wall: cloudWall(wall),
      fabrics: stored,
      createdAt: now(),
    };
    await gw.createCounted(`shares/${shareId}`, { ...stripUndefined(record) }, count('share'));
    return shareLink(ctx.linkBase, shareId);
  } catch (error) {
    console.error(SHARE_FAILED, error);
    if (claimed) await dropShareImages(claimed.gw, claimed.shareId, claimed.claim);
    const clock = reached && (await clockRefusal(reached, stamp, error));
    if (clock) ctx.onClockOff?.(clock);
    return null;
  }
}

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
        return stripUndefined(shownFabric({ id: f.id, name: f.name, imageUrl, color: f.color, tags: f.tags }));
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
      title: shownText(doc.title, NAME_LIMIT),
      authorName: shownText(doc.authorName, NAME_LIMIT, ANONYMOUS),
    };
  } catch (error) {
    console.error(SHARE_LOAD_FAILED, error);
    return null;
  }
}
