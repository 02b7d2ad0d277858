// Texts from other users as this page shows them: cut to the bounds they are written with (as
// read-texts.ts cuts them), then rid of the characters no name or tag needs and that turn the
// page's own words around: C0 and C1 controls (boxes or nothing on screen) and the bidi
// embeddings, overrides and isolates (an "admin" that reads backwards, a name that swallows the
// "by" before it). Names are further isolated where they are drawn (<bdi>).
import { cutTags, cutText, NAME_LIMIT } from './read-texts';

const unshown = (c: number) =>
  c <= 0x1f || (c >= 0x7f && c <= 0x9f) || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);

/** The text without C0/C1 controls and bidi embeddings, overrides and isolates. */
export function withoutControls(s: string): string {
  let out = '';
  let from = 0;
  for (let i = 0; i < s.length; i++) {
    if (!unshown(s.charCodeAt(i))) continue;
    out += s.slice(from, i);
    from = i + 1;
  }
  return from === 0 ? s : out + s.slice(from);
}

/** Another user's text cut to `limit` and cleaned; the fallback when nothing is left or it is not text. */
export function shownText(v: unknown, limit: number, fallback = ''): string {
  const cleaned = withoutControls(cutText(v, limit));
  return cleaned === '' ? fallback : cleaned;
}

/** Another user's tags: at most 20 texts of 50, each cleaned; empty ones dropped. */
export const shownTags = (v: unknown): string[] =>
  cutTags(v)
    .map(withoutControls)
    .filter((t) => t !== '');

/**
 * A fabric of another user's design (a share, the partner's session) with its name and tags cut
 * and cleaned as the gallery's are; a name that is not text is left for the restore funnel to refuse.
 */
export function shownFabric<T extends { name?: unknown; tags?: unknown }>(f: T): T {
  const named = typeof f.name === 'string' ? { ...f, name: shownText(f.name, NAME_LIMIT) } : f;
  return Array.isArray(f.tags) ? { ...named, tags: shownTags(f.tags) } : named;
}
