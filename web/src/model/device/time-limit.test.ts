import { afterEach, describe, expect, it, vi } from 'vitest';
import { withTimeLimit } from './time-limit';

describe('time limits', () => {
  afterEach(() => vi.useRealTimers());

  it('fails work that never answers once the limit has passed', async () => {
    vi.useFakeTimers();
    const never = new Promise<string>(() => undefined);
    const limited = withTimeLimit(never, 1_000, 'the fetch');
    const seen = limited.catch((e: Error) => e);
    await vi.advanceTimersByTimeAsync(1_250);
    await expect(seen).resolves.toMatchObject({ name: 'TimeoutError', message: 'the fetch took longer than 1000 ms' });
  });

  it('passes on an answer that came in time', async () => {
    vi.useFakeTimers();
    const limited = withTimeLimit(Promise.resolve('kept'), 1_000, 'the write');
    await vi.advanceTimersByTimeAsync(5_000);
    await expect(limited).resolves.toBe('kept');
  });

  it('does not count a stretch in which the page itself was busy', async () => {
    let answer: (v: string) => void = () => undefined;
    const work = new Promise<string>((resolve) => {
      answer = resolve;
    });
    const limited = withTimeLimit(work, 600, 'the write');
    // The page is held for 1.5 s (a large wall being drawn); the answer is queued behind the stall,
    // as a database's success event would be.
    const until = Date.now() + 1_500;
    while (Date.now() < until) {
      // busy
    }
    setTimeout(() => answer('kept'), 0);
    await expect(limited).resolves.toBe('kept');
  });
});
