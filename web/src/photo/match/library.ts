// The pattern tracer's match library and the rules that turn a "matchBlockImage" reply or a
// search text into templates of it.
import { BLOCK_TEMPLATES, seasonalTemplatesCurrentFirst } from '../../catalogue';
import type { BlockTemplate } from '../../model';

export type MatchStep = 'upload' | 'matching' | 'results' | 'confirm';

export interface MatchRequest {
  imageBase64: string;
  mimeType: string;
  templateNames: string[];
}

export interface MatchReply {
  name: string;
  description: string;
  matches: string[];
}

export const MATCH_TIMEOUT_MS = 120_000;
export const MATCH_FAILED = 'AI matching failed. Try again or search manually.';
const TOP_UP_BELOW = 4;
const TOP_UP_TO = 12;

/** The built-in templates in catalogue order, then the seasonal ones (this month's first) not already there. */
export function buildMatchLibrary(): BlockTemplate[] {
  const ids = new Set(BLOCK_TEMPLATES.map((t) => t.id));
  const seasonal = seasonalTemplatesCurrentFirst()
    .map((s) => s.template)
    .filter((t) => !ids.has(t.id));
  return [...BLOCK_TEMPLATES, ...seasonal];
}

/** The request for a photo data URL: its payload after the first comma, with the type of those bytes. */
export function matchRequest(photo: string, mimeType: string, library: readonly BlockTemplate[]): MatchRequest {
  const comma = photo.indexOf(',');
  return {
    imageBase64: comma >= 0 ? photo.slice(comma + 1) : '',
    mimeType: mimeType || 'image/jpeg',
    templateNames: library.map((t) => t.name),
  };
}

/** The reply read as outside input; one without a `matches` list fails like a failed call. */
export function readMatchReply(data: unknown): MatchReply {
  const reply = (data ?? {}) as Record<string, unknown>;
  if (!Array.isArray(reply.matches)) throw new Error(MATCH_FAILED);
  return {
    name: typeof reply.name === 'string' ? reply.name : '',
    description: typeof reply.description === 'string' ? reply.description : '',
    matches: reply.matches.filter((m): m is string => typeof m === 'string'),
  };
}

/** The reply's names found in the library (each once), topped up from the block's name when few are found. */
export function matchedTemplates(reply: MatchReply, library: readonly BlockTemplate[]): BlockTemplate[] {
  const found: BlockTemplate[] = [];
  for (const entry of reply.matches) {
    const key = entry.trim().toLowerCase();
    const template = library.find((t) => t.name.toLowerCase() === key && !found.includes(t));
    if (template) found.push(template);
  }
  if (found.length < TOP_UP_BELOW && reply.name !== '') {
    const words = reply.name
      .toLowerCase()
      .split(/\s+/)
      .filter((w) => w.length > 2);
    for (const t of library) {
      if (found.length >= TOP_UP_TO) break;
      const name = t.name.toLowerCase();
      if (!found.includes(t) && words.some((w) => name.includes(w))) found.push(t);
    }
  }
  return found;
}

/** Templates whose lower-cased name or category holds the lower-cased (untrimmed) text; none for a blank text. */
export function searchLibrary(text: string, library: readonly BlockTemplate[]): BlockTemplate[] {
  if (text.trim() === '') return [];
  const key = text.toLowerCase();
  return library.filter((t) => t.name.toLowerCase().includes(key) || t.category.toLowerCase().includes(key));
}

/** The banner text for a failed match: the failure's own message, else the generic one. */
export function matchErrorText(error: unknown): string {
  if (error instanceof Error && error.message) return error.message;
  const message = (error as { message?: unknown } | null)?.message;
  return typeof message === 'string' && message ? message : MATCH_FAILED;
}
