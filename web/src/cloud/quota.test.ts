import { describe, expect, it } from 'vitest';
import { createFakeGateway, testUser } from './gateway-fake';
import { DAY_MS, nextQuota, QUOTAS, QuotaError, spacingWait } from './quota';
import { createShare } from './shares';
import { createEmptyWall } from '../model';

const DAY = 20_000;
const at = (day: number, ms = 0) => day * DAY_MS + ms;
const STAMP = { server: true };

describe('nextQuota', () => {
  it.each([
    [
      'a first count',
      null,
      { day: DAY, lastKind: 'claim', lastId: 'x', claim: 1, claimAt: STAMP, share: 0, shareAt: null },
    ],
    [
      'a later one the same day keeps the other kinds and their times',
      { day: DAY, claim: 3, claimAt: 'c', share: 2, shareAt: 's', publish: 1, publishAt: 'p' },
      { day: DAY, claim: 4, claimAt: STAMP, share: 2, shareAt: 's', publish: 1, publishAt: 'p', session: 0 },
    ],
    [
      'a new day starts every count afresh and keeps the times (the spacing still holds)',
      { day: DAY - 1, claim: 20, claimAt: 'c', share: 7, shareAt: 's' },
      { day: DAY, claim: 1, claimAt: STAMP, share: 0, shareAt: 's' },
    ],
    ['a clock behind the stored day keeps the stored day', { day: DAY + 1, claim: 2 }, { day: DAY + 1, claim: 3 }],
  ])('%s', (_what, stored, expected) => {
    expect(nextQuota(stored, { uid: 'ann', kind: 'claim', id: 'x', now: at(DAY, 5) }, STAMP)).toMatchObject(expected);
  });

  it('refuses the count past the day quota before anything is written', () => {
    const full = { day: DAY, claim: QUOTAS.claim.perDay };
    expect(() => nextQuota(full, { uid: 'ann', kind: 'claim', id: 'x', now: at(DAY) }, STAMP)).toThrow(QuotaError);
    expect(nextQuota(full, { uid: 'ann', kind: 'claim', id: 'x', now: at(DAY + 1) }, STAMP).claim).toBe(1);
  });
});

it('a share past the day quota writes nothing and says why', async () => {
  const gw = createFakeGateway();
  gw.shared.set('quotas/ann', { day: DAY, claim: QUOTAS.claim.perDay });
  const errors: unknown[] = [];
  const original = console.error;
  console.error = (...args: unknown[]) => errors.push(args);
  try {
    const ctx = { gateway: async () => gw, linkBase: 'https://t/', now: () => at(DAY, 9), newId: () => 'id-1' };
    expect(await createShare(ctx, testUser({ uid: 'ann' }), 'T', createEmptyWall(), [])).toBeNull();
  } finally {
    console.error = original;
  }
  expect([...gw.shared.keys()]).toEqual(['quotas/ann']);
  expect(String((errors[0] as unknown[])[1])).toMatch(/20 share links are used up/);
});

describe('spacingWait', () => {
  const spacing = QUOTAS.publish.spacingSeconds * 1000;
  const count = { uid: 'ann', kind: 'publish' as const, id: 'x', now: 1_000_000 };
  it.each([
    ['none before', {}, 0],
    ['the last one long ago', { publishAt: { toMillis: () => 0 } }, 0],
    ['the last one just now: the spacing and a second', { publishAt: { toMillis: () => 1_000_000 } }, spacing + 1000],
    ['half the spacing ago', { publishAt: 1_000_000 - spacing / 2 }, spacing / 2 + 1000],
    ['another kind just now', { claimAt: 1_000_000 }, 0],
    ['a last time ahead of the clock waits no longer than the spacing', { publishAt: 9e12 }, spacing + 1000],
  ])('%s', (_what, stored, wait) => {
    expect(spacingWait(stored, count)).toBe(wait);
  });
});
