// Texts that other users wrote (gallery records, a partner's names, pointers) are cut to the
// bounds they are written with before anything shows them: a record written by an old or hostile
// client may hold a name of hundreds of kilobytes, or tags that are not texts.

import limits from '../../../cloud/limits.json';

// The bounds are the rules' own table (/cloud/limits.json), so what is cut here is what the rules take.
const { bounds } = limits;
/** Names and titles; the bound where no other is given. */
export const NAME_LIMIT = bounds.nameMax.value;
export const DESCRIPTION_LIMIT = bounds.descriptionMax.value;
export const TAG_LIMIT = bounds.tagMax.value;
export const TAG_COUNT = bounds.tagCount.value;
/** Fabrics of one design in a cloud record (project, share, session, claim). */
export const FABRIC_LIMIT = bounds.fabricMax.value;
/** How far past the reader's clock the gallery lists records (the rules allow the query up to their skew). */
export const GALLERY_AHEAD_MS = bounds.galleryAheadMs.value;

/** The text cut to `limit` characters; anything else, or an empty text, gives the fallback. */
export const cutText = (v: unknown, limit: number, fallback = ''): string =>
  typeof v === 'string' && v !== '' ? v.slice(0, limit) : fallback;

/** The first 20 texts of a tag list, each cut to 50 characters; what is not text is left out. */
export function cutTags(v: unknown): string[] {
  if (!Array.isArray(v)) return [];
  const out: string[] = [];
  for (const t of v) {
    if (out.length === TAG_COUNT) break;
    if (typeof t === 'string') out.push(t.slice(0, TAG_LIMIT));
  }
  return out;
}
