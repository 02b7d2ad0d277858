// How far each running export has got, kept outside React's state: the exports tell it often, and
// only the progress bars listen, so the page around them does not render again at every step.

export type ExportKind = 'png' | 'pdf' | 'print';

export interface ExportProgressSource {
  subscribe(listener: () => void): () => void;
  /** Each running export and how much of it is done, in whole per cent. */
  get(): ReadonlyMap<ExportKind, number>;
}

export interface ExportProgressStore extends ExportProgressSource {
  /** Sets how much of `kind` is done (0 to 1); listeners hear of it only when the whole per cent changes. */
  set(kind: ExportKind, done: number): void;
  end(kind: ExportKind): void;
}

export function createExportProgress(): ExportProgressStore {
  let now: ReadonlyMap<ExportKind, number> = new Map();
  const listeners = new Set<() => void>();
  const publish = (next: Map<ExportKind, number>) => {
    now = next;
    for (const l of listeners) l();
  };
  return {
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    get: () => now,
    set(kind, done) {
      const pct = Math.max(0, Math.min(99, Math.floor(done * 100)));
      const was = now.get(kind);
      // Progress only goes up while an export runs.
      if (was !== undefined && pct <= was) return;
      publish(new Map(now).set(kind, pct));
    },
    end(kind) {
      if (!now.has(kind)) return;
      const next = new Map(now);
      next.delete(kind);
      publish(next);
    },
  };
}
