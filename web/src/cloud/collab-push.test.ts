import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createPushQueue } from './collab-push';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

/**
 * A queue over a write that fails as told. A write with `held` set waits until `release` is
 * called, so that a test can act while it is under way; `session` is what the queue compares.
 */
function queue(failures: boolean[] = []) {
  const log: string[] = [];
  let session = { name: 'first' };
  const written: string[] = [];
  const held = { on: false, release: () => {} };
  const q = createPushQueue<string, { name: string }>({
    delayMs: 500,
    retryMs: 1000,
    session: () => session,
    write: async (design) => {
      written.push(design);
      if (held.on) await new Promise<void>((resolve) => (held.release = resolve));
      if (failures.shift()) throw new Error('refused');
    },
    onWritten: () => log.push('written'),
    onFailed: () => log.push('failed'),
  });
  return { q, log, written, held, switchSession: () => (session = { name: 'second' }) };
}

describe('the push queue', () => {
  it('two designs 300 ms apart make one write, of the second, 500 ms after it', async () => {
    const { q, written, log } = queue();
    q.offer('a');
    await vi.advanceTimersByTimeAsync(300);
    q.offer('b');
    await vi.advanceTimersByTimeAsync(499);
    expect(written).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(written).toEqual(['b']);
    expect(log).toEqual(['written']);
  });

  it.each<[string, boolean[], string[], string[]]>([
    ['a passing failure is tried once more, a second later', [true], ['a', 'a'], ['written']],
    ['two failures in a row are reported once', [true, true], ['a', 'a'], ['failed']],
  ])('%s', async (_, failures, writes, outcome) => {
    const { q, written, log } = queue(failures);
    q.offer('a');
    await vi.advanceTimersByTimeAsync(500);
    expect(written).toEqual(['a']);
    await vi.advanceTimersByTimeAsync(1000);
    expect(written).toEqual(writes);
    expect(log).toEqual(outcome);
  });

  it('a failure with a newer design waiting is not retried; the newer one is written', async () => {
    const { q, written, log, held } = queue([true]);
    held.on = true;
    q.offer('a');
    await vi.advanceTimersByTimeAsync(500);
    q.offer('b');
    held.on = false;
    held.release();
    await vi.advanceTimersByTimeAsync(2000);
    expect(written).toEqual(['a', 'b']);
    expect(log).toEqual(['failed', 'written']);
  });

  it('a failure for a session that is no longer current reports nothing and is not retried', async () => {
    const { q, written, log, held, switchSession } = queue([true]);
    held.on = true;
    q.offer('a');
    await vi.advanceTimersByTimeAsync(500);
    switchSession();
    held.release();
    await vi.advanceTimersByTimeAsync(2000);
    expect(written).toEqual(['a']);
    expect(log).toEqual([]);
  });

  it('a cancelled design is never written', async () => {
    const { q, written } = queue();
    q.offer('a');
    await vi.advanceTimersByTimeAsync(200);
    q.cancel();
    await vi.advanceTimersByTimeAsync(2000);
    expect(written).toEqual([]);
  });
});
