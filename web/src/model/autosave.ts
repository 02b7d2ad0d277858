// The autosave: every change of the design it is fed is written within 500 ms of it, under its
// scope, and its fabrics are added to the global library. Each write commits only what changed, so
// it is cheap and waits for nothing but a pointer held down or a drag under way, and never more
// than a second after the change. A write still pending when the scope changes is made at once,
// under the scope it belongs to, and so is one still pending when the page goes away or is hidden.
import { useEffect, useState } from 'react';
import type { Fabric, StorageScope, Wall } from './types';
import { runsInDesktopHost } from './environment';
import { saveCurrentDesign } from './device/current-design';
import { writeKeyValueCopies } from './device/durable-current';
import { mergeGlobalFabrics } from './device/global-fabrics';
import { NO_ACTIVITY, pageActivity, type UserActivity } from './user-activity';

/** The longest a change waits for its write. */
export const AUTOSAVE_DELAY_MS = 500;
/** The longest a held pointer or a drag under way may hold a change's write. */
export const AUTOSAVE_HELD_MAX_MS = 1000;
/** How often a write held by a pointer looks again whether it was let go. */
const HELD_POLL_MS = 50;
/** How long a flush before the program ends waits for its writes. */
const FLUSH_LIMIT_MS = 3000;

export interface AutoSaveOptions {
  /** False holds every write back (the scope's design is not loaded, or a failed load awaits a change). */
  enabled?: boolean;
  pruneImages?: boolean;
  /** True until the user changes the loaded design: stored records of the wrong kind stay as they are. */
  keepUnreadable?: boolean;
}

export interface AutoSaverDeps {
  save?: typeof saveCurrentDesign;
  merge?: typeof mergeGlobalFabrics;
  delayMs?: number;
  isDesktopHost?: () => boolean;
  /** The user's input; without it the write is made when due. */
  activity?: UserActivity;
  now?: () => number;
}

export interface AutoSaver {
  feed(wall: Wall, fabrics: Fabric[], scope: StorageScope | null, options?: AutoSaveOptions): void;
  cancel(): void;
  /** Makes a pending write at once. */
  flush(): void;
  /** Makes a pending write at once; done when its save and library merge are. */
  flushNow(): Promise<unknown>;
}

interface Pending {
  scope: StorageScope | null;
  write: () => Promise<unknown>;
  /** When the first change this write holds was fed: its time counts from there. */
  since: number;
}

export function createAutoSaver(deps: AutoSaverDeps = {}): AutoSaver {
  const save = deps.save ?? saveCurrentDesign;
  const merge = deps.merge ?? mergeGlobalFabrics;
  const delay = deps.delayMs ?? AUTOSAVE_DELAY_MS;
  const isDesktop = deps.isDesktopHost ?? runsInDesktopHost;
  const activity = deps.activity ?? NO_ACTIVITY;
  const now = deps.now ?? Date.now;
  let timer: ReturnType<typeof setTimeout> | null = null;
  let pending: Pending | null = null;

  function cancel(): void {
    if (timer !== null) clearTimeout(timer);
    timer = null;
    pending = null;
  }

  function runPending(): Promise<unknown> {
    const p = pending;
    cancel();
    return p ? p.write() : Promise.resolve();
  }

  function waitUntil(at: number): void {
    timer = setTimeout(due, Math.max(0, at - now()));
  }

  /** The write is due: made now, unless a pointer is held or a drag is under way (for at most a second). */
  function due(): void {
    timer = null;
    if (!pending) return;
    const t = now();
    const last = pending.since + AUTOSAVE_HELD_MAX_MS;
    if (activity.gestureHeld() && t < last) {
      waitUntil(Math.min(t + HELD_POLL_MS, last));
      return;
    }
    void runPending();
  }

  return {
    cancel,
    flush: () => void runPending(),
    flushNow: runPending,
    feed(wall, fabrics, scope, options = {}) {
      const held = pending?.scope === scope ? pending.since : null;
      if (pending && pending.scope !== scope) runPending();
      else cancel();
      if (options.enabled === false || (!scope && !isDesktop())) return;
      const pruneImages = options.pruneImages ?? true;
      const keep = options.keepUnreadable ? ({ keepUnreadable: true } as const) : null;
      pending = {
        scope,
        since: held ?? now(),
        write: () =>
          Promise.all([
            save(wall, fabrics, scope, { pruneImages, ...keep }),
            fabrics.length > 0 ? (keep ? merge(fabrics, keep) : merge(fabrics)) : null,
          ]),
      };
      // Later changes do not push the write of the first one back.
      waitUntil(pending.since + delay);
    },
  };
}

/** Feeds the autosave from a component; the design store calls it with its published state. */
export function useAutoSave(
  wall: Wall,
  fabrics: Fabric[],
  scope: StorageScope | null | undefined,
  options: AutoSaveOptions = {},
): void {
  const [saver] = useState(() => createAutoSaver({ activity: pageActivity() }));
  const { enabled = true, pruneImages = true, keepUnreadable = false } = options;
  useEffect(() => {
    saver.feed(wall, fabrics, scope ?? null, { enabled, pruneImages, keepUnreadable });
  }, [saver, wall, fabrics, scope, enabled, pruneImages, keepUnreadable]);
  useEffect(() => {
    live.add(saver);
    const stop = flushWhenLeaving(window, document, saver);
    return () => {
      live.delete(saver);
      stop();
    };
  }, [saver]);
}

const live = new Set<AutoSaver>();

/**
 * Makes every pending autosave of the page at once and waits for it: for whoever is about to end
 * the page without the page hearing of it (the desktop program restarting after an update).
 */
export async function flushAutoSaves(limitMs = FLUSH_LIMIT_MS): Promise<void> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const limit = new Promise<void>((resolve) => {
    timer = setTimeout(resolve, limitMs);
  });
  // A database that never answers must not keep the program from restarting.
  const writes = Promise.all([...live].map((saver) => saver.flushNow()));
  writeKeyValueCopies();
  await Promise.race([writes, limit]);
  clearTimeout(timer);
}

/**
 * The wall and fabric records are written the moment a save starts, so a change made just before
 * the page goes away or is hidden (a closed tab, a switched app, a desktop window put away) is
 * kept. Gives the cleanup, which drops what is still pending.
 */
export function flushWhenLeaving(
  win: Pick<Window, 'addEventListener' | 'removeEventListener'>,
  doc: Pick<Document, 'addEventListener' | 'removeEventListener' | 'visibilityState'>,
  saver: AutoSaver,
): () => void {
  // The whole key-value copy too: the durable store's commit may not finish before the page ends.
  const flush = () => {
    saver.flush();
    writeKeyValueCopies();
  };
  const hidden = () => {
    if (doc.visibilityState === 'hidden') flush();
  };
  win.addEventListener('pagehide', flush);
  win.addEventListener('beforeunload', flush);
  doc.addEventListener('visibilitychange', hidden);
  return () => {
    win.removeEventListener('pagehide', flush);
    win.removeEventListener('beforeunload', flush);
    doc.removeEventListener('visibilitychange', hidden);
    saver.cancel();
  };
}
