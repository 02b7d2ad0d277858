// Texts that other users wrote (gallery records, a partner's names, pointers) are cut to the
// bounds they are written with before anything shows them: a record written by an old or hostile
// client may hold a name of hundreds of kilobytes, or tags that are not texts.

/** Names and titles; the bound where no other is given. */
export const NAME_LIMIT = 100;
export const DESCRIPTION_LIMIT = 500;
export const TAG_LIMIT = 50;
export const TAG_COUNT = 20;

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
