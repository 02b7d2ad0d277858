// Reading and writing the community gallery over the gateway. Failures are console messages
// with fixed prefixes; the callers keep what they showed.
import type { BlockTemplate, Wall } from '../model';
import type { CloudGateway, DocQuery } from './gateway';
import { blockRecord, COMMUNITY_PAGE, designRecord, readBlock, readDesign } from './community-records';
import { GALLERY_AHEAD_MS } from './read-texts';
import { clockRefusal, serverNow } from './server-clock';
import type { AuthUser, CommunityBlock, CommunityDesign } from './tool-props';

export type CommunityKind = 'blocks' | 'designs';
export const COLLECTIONS: Readonly<Record<CommunityKind, string>> = {
  blocks: 'communityBlocks',
  designs: 'communityDesigns',
};
const WORD: Readonly<Record<CommunityKind, string>> = { blocks: 'block', designs: 'design' };

export interface SearchPage<T> {
  records: T[];
  cursor: unknown;
  /** The page was full, so there may be more. */
  full: boolean;
}

export interface Search {
  tag?: string;
  authorUid?: string;
  after?: unknown;
}

export async function searchCommunity(
  gw: CloudGateway,
  kind: CommunityKind,
  search: Search,
  now = serverNow(),
): Promise<SearchPage<CommunityBlock | CommunityDesign> | null> {
  // A record stamped ahead of the clocks (or with a time that is not a number) is never listed
  // first: the rules refuse a listing that does not bound publishedAt this way.
  const query: DocQuery = { collection: COLLECTIONS[kind], limit: COMMUNITY_PAGE, latest: now + GALLERY_AHEAD_MS };
  if (search.tag) query.tag = search.tag.toLowerCase();
  if (search.authorUid) query.authorUid = search.authorUid;
  if (search.after) query.after = search.after;
  try {
    const page = await gw.queryDocs(query);
    const read = kind === 'blocks' ? readBlock : readDesign;
    const records = page.docs.map((d) => read(d.id, d.data)).filter((r) => r !== null);
    return { records, cursor: page.docs.length ? page.cursor : null, full: page.docs.length === COMMUNITY_PAGE };
  } catch (error) {
    console.error(`Failed to search community ${kind}:`, error);
    return null;
  }
}

export async function publishBlock(
  gw: CloudGateway,
  user: AuthUser,
  template: BlockTemplate,
  description: string,
  tags: string[],
  now = serverNow(),
  onClockOff?: (text: string) => void,
): Promise<string | null> {
  try {
    const { id, record } = blockRecord(user, template, description, tags, now);
    await gw.createCounted(`${COLLECTIONS.blocks}/${id}`, record, { uid: user.uid, kind: 'publish', id, now });
    return id;
  } catch (error) {
    console.error('Failed to publish block:', error);
    await tellClock(gw, now, error, onClockOff);
    return null;
  }
}

/** A publish the rules refused for the device clock tells the user so. */
async function tellClock(gw: CloudGateway, now: number, error: unknown, onClockOff?: (text: string) => void) {
  const clock = await clockRefusal(gw, now, error);
  if (clock) onClockOff?.(clock);
}

export async function publishDesign(
  gw: CloudGateway,
  user: AuthUser,
  design: { name: string; description: string; wall: Wall; fabricCount: number; tags: string[] },
  now = serverNow(),
  onClockOff?: (text: string) => void,
): Promise<string | null> {
  try {
    const { id, record } = designRecord(
      user,
      design.name,
      design.description,
      design.wall,
      design.fabricCount,
      design.tags,
      now,
    );
    await gw.createCounted(`${COLLECTIONS.designs}/${id}`, record, { uid: user.uid, kind: 'publish', id, now });
    return id;
  } catch (error) {
    console.error('Failed to publish design:', error);
    await tellClock(gw, now, error, onClockOff);
    return null;
  }
}

/** True when the record is gone. */
export async function deleteCommunity(gw: CloudGateway, kind: CommunityKind, id: string): Promise<boolean> {
  try {
    if (id.includes('/')) throw new Error('not a record id');
    await gw.deleteDoc(`${COLLECTIONS[kind]}/${id}`);
    return true;
  } catch (error) {
    console.error(`Failed to delete community ${WORD[kind]}:`, error);
    return false;
  }
}
