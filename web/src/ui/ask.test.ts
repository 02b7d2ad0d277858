import { describe, expect, it } from 'vitest';
import { ask } from './ask';

describe('ask', () => {
  it.each([
    ['a synchronous yes', () => true, true],
    ['a synchronous no', () => false, false],
    ['an asynchronous yes', () => Promise.resolve(true), true],
    ['an asynchronous no', () => Promise.resolve(false), false],
    ['a rejected answer', () => Promise.reject(new Error('closed')), false],
    [
      'a thrown error',
      () => {
        throw new Error('blocked');
      },
      false,
    ],
  ])('%s', async (_, confirm, expected) => {
    await expect(ask('Delete?', confirm as () => boolean)).resolves.toBe(expected);
  });

  it('waits for the host to answer before resolving', async () => {
    let answer!: (v: boolean) => void;
    const pending = new Promise<boolean>((r) => {
      answer = r;
    });
    let settled = false;
    const asked = ask('Delete?', () => pending).then((v) => {
      settled = true;
      return v;
    });
    await Promise.resolve();
    expect(settled).toBe(false);
    answer(true);
    await expect(asked).resolves.toBe(true);
  });

  it('passes the question through and says no without a confirm', async () => {
    const seen: string[] = [];
    await ask('Remove this block?', (q) => {
      seen.push(q);
      return true;
    });
    expect(seen).toEqual(['Remove this block?']);
    await expect(ask('Anything?', undefined)).resolves.toBe(false);
  });
});
