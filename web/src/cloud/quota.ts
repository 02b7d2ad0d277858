// The per-user counter the rules hold claims, shares, gallery records and sessions to: quotas/{uid}
// counts each kind for the server's day and keeps the server's time of the last one. Every counted
// create writes it in the same transaction, naming the record it counts; the numbers are the
// table /cloud/limits.json that the rules are written from.
import limits from '../../../cloud/limits.json';

export type QuotaKind = 'claim' | 'share' | 'publish' | 'session';
export const QUOTA_KINDS: readonly QuotaKind[] = ['claim', 'share', 'publish', 'session'];
export const QUOTAS: Readonly<Record<QuotaKind, { perDay: number; spacingSeconds: number }>> = limits.quotas;

export const DAY_MS = 86_400_000;
export const quotaPath = (uid: string) => `quotas/${uid}`;

/** What a counted create needs: whose counter, which kind, the record's id, the device's time. */
export interface QuotaCount {
  uid: string;
  kind: QuotaKind;
  id: string;
  now: number;
}

/** A refusal the client can tell before writing: the day's count is used up. */
export class QuotaError extends Error {}

type Loose = Record<string, unknown>;
const whole = (v: unknown) => (typeof v === 'number' && Number.isInteger(v) && v >= 0 ? v : 0);

/**
 * The counter after counting one more record, from the stored one (null when none). `stamp` is the
 * value that stores the server's time (the SDK's sentinel); the other kinds' times are kept as
 * stored. The day is the device's, never before the stored one (a clock behind near midnight).
 */
export function nextQuota(stored: unknown, count: QuotaCount, stamp: unknown): Loose {
  const old = stored && typeof stored === 'object' ? (stored as Loose) : null;
  const storedDay = old ? whole(old.day) : 0;
  const day = Math.max(Math.floor(count.now / DAY_MS), storedDay);
  const sameDay = old !== null && storedDay === day;
  const next: Loose = { day, lastKind: count.kind, lastId: count.id };
  for (const kind of QUOTA_KINDS) {
    const before = sameDay ? whole(old?.[kind]) : 0;
    next[kind] = kind === count.kind ? before + 1 : before;
    next[`${kind}At`] = kind === count.kind ? stamp : (old?.[`${kind}At`] ?? null);
  }
  const used = next[count.kind] as number;
  const { perDay } = QUOTAS[count.kind];
  if (used > perDay) throw new QuotaError(`the day's ${perDay} ${PLURAL[count.kind]} are used up; try again tomorrow`);
  return next;
}

const PLURAL: Record<QuotaKind, string> = {
  claim: 'share links',
  share: 'share links',
  publish: 'gallery records',
  session: 'live sessions',
};

/** A stored time as milliseconds: the SDK's timestamp (toMillis), a number, else null. */
function millis(v: unknown): number | null {
  if (typeof v === 'number' && Number.isFinite(v)) return v;
  const t = v as { toMillis?: () => number } | null;
  return t && typeof t.toMillis === 'function' ? t.toMillis() : null;
}

/**
 * How long to wait before counting one more of the kind: the rest of its spacing since the last
 * one (by the device's clock, a second of margin added), so a quick second share or publish is
 * slowed down rather than refused; 0 when none is due.
 */
export function spacingWait(stored: unknown, count: QuotaCount): number {
  const old = stored && typeof stored === 'object' ? (stored as Loose) : null;
  const last = millis(old?.[`${count.kind}At`]);
  if (last === null) return 0;
  const spacing = QUOTAS[count.kind].spacingSeconds * 1000;
  const due = last + spacing + 1000 - count.now;
  return Math.min(Math.max(due, 0), spacing + 1000);
}
