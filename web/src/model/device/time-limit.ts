// Bounds a wait on something the page does not control (a network host, a database another page
// holds): past the limit the caller goes on as if it had failed, so no later save waits behind it.
// The limit counts only time in which the page could have heard the answer: while the page is busy
// (drawing a large wall can hold it for seconds) no answer is delivered either, and a plain timer
// that fires right after such a stall would fail work that had in fact finished meanwhile.

export class TimeLimitError extends Error {
  /**
   * The work itself, which goes on after the limit: a database that is only slow still finishes
   * it, and a caller that must not lose what it was writing can finish its part then.
   */
  readonly late: Promise<unknown>;
  constructor(what: string, ms: number, late: Promise<unknown> = Promise.resolve()) {
    super(`${what} took longer than ${ms} ms`);
    this.name = 'TimeoutError';
    this.late = late;
    // Nobody may ever wait for it; its failure is then nobody's to report.
    late.catch(() => undefined);
  }
}

const TICK_MS = 250;

/** The promise's result, or a TimeLimitError once `ms` of the page's free time have passed. */
export function withTimeLimit<T>(
  work: Promise<T>,
  ms: number,
  what: string,
  late: Promise<unknown> = work,
): Promise<T> {
  let timer: ReturnType<typeof setInterval> | undefined;
  const limit = new Promise<never>((_, reject) => {
    let waited = 0;
    let last = Date.now();
    timer = setInterval(() => {
      const now = Date.now();
      // A gap much longer than a tick was the page being busy: it counts as one tick.
      waited += Math.min(Math.max(0, now - last), 2 * TICK_MS);
      last = now;
      if (waited >= ms) reject(new TimeLimitError(what, ms, late));
    }, TICK_MS);
  });
  return Promise.race([work, limit]).finally(() => clearInterval(timer));
}

/**
 * The work a failure gave up on, when it gave up on work that goes on (a time limit, a database
 * another page holds): waiting for it tells when trying again can succeed.
 */
export function lateAnswer(error: unknown): Promise<unknown> | null {
  if (typeof error !== 'object' || error === null || !('late' in error)) return null;
  const late = (error as { late: unknown }).late;
  return late instanceof Promise ? late : null;
}
