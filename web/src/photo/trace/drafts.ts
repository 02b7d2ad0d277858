// Trace drafts: the stored document of a save, a stored document read back as a listed draft,
// and the check a draft passes before it is put back on the board (stored data is outside input).
import type { StoredDoc } from '../../cloud';
import { isImageDataUrl } from '../../model';
import { TRACE_BOARD_SIZE, type DesignLine } from './board';

export interface TraceDraftDoc {
  name: string;
  imageUrl: string;
  lines: DesignLine[];
  updatedAt: number;
}

export interface ListedDraft extends TraceDraftDoc {
  id: string;
}

/** The most lines a draft may hold (the rules refuse more). */
export const MAX_DRAFT_LINES = 2000;

export function draftDocument(
  name: string,
  imageUrl: string,
  lines: readonly DesignLine[],
  now: number,
): TraceDraftDoc {
  return {
    name: name === '' ? 'Untitled Trace' : name,
    imageUrl,
    lines: lines.map(({ id, x1, y1, x2, y2 }) => ({ id, x1, y1, x2, y2 })),
    updatedAt: now,
  };
}

export const draftId = (now: number) => `draft-${now}`;

/** A stored document as the list shows it; missing fields take their plain defaults. */
export function listedDraft(stored: StoredDoc): ListedDraft {
  const d = (stored.data ?? {}) as Record<string, unknown>;
  return {
    id: stored.id,
    name: typeof d.name === 'string' && d.name !== '' ? d.name : 'Untitled',
    imageUrl: typeof d.imageUrl === 'string' ? d.imageUrl : '',
    lines: Array.isArray(d.lines) ? (d.lines as DesignLine[]) : [],
    updatedAt: typeof d.updatedAt === 'number' ? d.updatedAt : 0,
  };
}

const coordinate = (v: unknown) => Number.isInteger(v) && (v as number) >= 0 && (v as number) <= TRACE_BOARD_SIZE;

/** The draft's lines when it may go on the board, else the reason it may not. */
export function checkDraft(draft: ListedDraft): { ok: true; lines: DesignLine[] } | { ok: false; reason: string } {
  if (!isImageDataUrl(draft.imageUrl)) return { ok: false, reason: 'its image is not an inline picture' };
  if (draft.lines.length > MAX_DRAFT_LINES) return { ok: false, reason: 'it holds too many lines' };
  const lines: DesignLine[] = [];
  for (const raw of draft.lines as unknown[]) {
    const l = (raw ?? {}) as Record<string, unknown>;
    if (![l.x1, l.y1, l.x2, l.y2].every(coordinate)) return { ok: false, reason: 'a line lies off the board' };
    const id = typeof l.id === 'string' && l.id.length <= 100 ? l.id : `line-${lines.length}`;
    lines.push({ id, x1: l.x1 as number, y1: l.y1 as number, x2: l.x2 as number, y2: l.y2 as number });
  }
  return { ok: true, lines };
}
