// The root's start-up parameters, read once: "collab" (a join link) and "share" (a share link).
// Each is taken only in the form its ids have, so an address never steers a read elsewhere;
// anything else reads nothing. The account's own parameters are handled before these.
import { asCollabId, asShareId } from '../cloud';

export interface StartParams {
  /** The session to offer joining, or null. */
  collabId: string | null;
  /** The share to load, or null. */
  shareId: string | null;
  /** The address to put in place without a new history entry, or null to leave it. */
  address: string | null;
}

export function readStartParams(href: string): StartParams {
  const url = new URL(href);
  const params = url.searchParams;
  const bare = `${url.pathname}${url.hash}`;
  // A join link drops the whole query, so a share in the same address is never seen.
  if (params.has('collab')) return { collabId: asCollabId(params.get('collab')), shareId: null, address: bare };
  if (params.has('share')) return { collabId: null, shareId: asShareId(params.get('share')), address: bare };
  return { collabId: null, shareId: null, address: null };
}
