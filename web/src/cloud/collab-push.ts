// This side's designs on their way to the session: a design is written once no newer one came
// for the delay, a failed write is tried once more unless a newer design is waiting, and a
// failure is reported only while the session it was meant for is still the current one.

export interface PushQueueOptions<D, S> {
  delayMs: number;
  retryMs: number;
  /** The current session, compared by identity: a write for an earlier one reports nothing. */
  session: () => S;
  write: (design: D, session: S) => Promise<void>;
  onWritten: () => void;
  onFailed: () => void;
}

export interface PushQueue<D> {
  /** Replaces the design waiting, and starts the delay afresh. */
  offer(design: D): void;
  /** Drops the design waiting (a partner design replaced it, or the session closed). */
  cancel(): void;
}

export function createPushQueue<D, S>(options: PushQueueOptions<D, S>): PushQueue<D> {
  let pending: D | null = null;
  let timer: ReturnType<typeof setTimeout> | null = null;

  const flush = async (retried: boolean) => {
    const design = pending;
    pending = null;
    timer = null;
    if (!design) return;
    const session = options.session();
    try {
      await options.write(design, session);
      options.onWritten();
    } catch {
      // One more try for a passing failure; a newer design replaces this one anyway.
      const current = options.session() === session;
      if (!retried && !pending && current) {
        pending = design;
        timer = setTimeout(() => void flush(true), options.retryMs);
      } else if (current) options.onFailed();
    }
  };

  return {
    offer(design) {
      pending = design;
      if (timer) clearTimeout(timer);
      timer = setTimeout(() => void flush(false), options.delayMs);
    },
    cancel() {
      if (timer) clearTimeout(timer);
      timer = null;
      pending = null;
    },
  };
}
