// The autosave: 500 ms after the last change of the design it is fed, the design is written
// under its scope and its fabrics are added to the global library. Writing a large design takes
// a while, so when the user is at work then (a pointer held down, a drag, input a moment ago)
// the write waits for a pause and runs in idle time, but never longer than a fixed cap after the
// first change it holds. A write still pending when the scope changes is made at once, under the
// scope it belongs to, and so is one still pending when the page goes away or is hidden.
import { useEffect, useState } from 'react';
import type { Fabric, StorageScope, Wall } from './types';
import { runsInDesktopHost } from './environment';
import { saveCurrentDesign } from './device/current-design';
import { mergeGlobalFabrics } from './device/global-fabrics';
import { NO_ACTIVITY, pageActivity, type UserActivity } from './user-activity';

export const AUTOSAVE_DELAY_MS = 500;
/** Input within this long before a write is due means the user is still at work. */
export const AUTOSAVE_QUIET_MS = 400;
/** The longest a change waits for its write while the user keeps working. */
export const AUTOSAVE_MAX_WAIT_MS = 5000;
/** How long a write due in a pause waits for the page to be idle. */
const IDLE_WAIT_MS = 1000;
/** How long a flush before the program ends waits for its writes. */
const FLUSH_LIMIT_MS = 3000;

export interface AutoSaveOptions {
  /** False holds every write back (the scope's design is not loaded, or a failed load awaits a change). */
  enabled?: boolean;
  pruneImages?: boolean;
  /** True until the user changes the loaded design: stored records of the wrong kind stay as they are. */
  keepUnreadable?: boolean;
}

/** Runs `run` when the page is idle, at the latest after `timeoutMs`; gives a cancel. */
export type WhenIdle = (run: () => void, timeoutMs: number) => () => void;

export interface AutoSaverDeps {
  save?: typeof saveCurrentDesign;
  merge?: typeof mergeGlobalFabrics;
  delayMs?: number;
  isDesktopHost?: () => boolean;
  /** The user's input; without it the write is made when due. */
  activity?: UserActivity;
  whenIdle?: WhenIdle;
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

/** requestIdleCallback where the page has it; elsewhere (some web views) the user's pause is the moment. */
export const pageWhenIdle: WhenIdle = (run, timeoutMs) => {
  if (typeof requestIdleCallback !== 'function') {
    run();
    return () => {};
  }
  const id = requestIdleCallback(run, { timeout: timeoutMs });
  return () => cancelIdleCallback(id);
};

interface Pending {
  scope: StorageScope | null;
  write: () => Promise<unknown>;
  /** When the first change this write holds was fed: the cap counts from there. */
  since: number;
}

export function createAutoSaver(deps: AutoSaverDeps = {}): AutoSaver {
  const save = deps.save ?? saveCurrentDesign;
  const merge = deps.merge ?? mergeGlobalFabrics;
  const delay = deps.delayMs ?? AUTOSAVE_DELAY_MS;
  const isDesktop = deps.isDesktopHost ?? runsInDesktopHost;
  const activity = deps.activity ?? NO_ACTIVITY;
  const whenIdle = deps.whenIdle ?? pageWhenIdle;
  const now = deps.now ?? Date.now;
  let timer: ReturnType<typeof setTimeout> | null = null;
  let stopIdle: (() => void) | null = null;
  let pending: Pending | null = null;

  function stopWaiting(): void {
    if (timer !== null) clearTimeout(timer);
    timer = null;
    stopIdle?.();
    stopIdle = null;
  }

  function cancel(): void {
    stopWaiting();
    pending = null;
  }

  function runPending(): Promise<unknown> {
    const p = pending;
    cancel();
    return p ? p.write() : Promise.resolve();
  }

  function waitUntil(at: number, then: () => void): void {
    timer = setTimeout(then, Math.max(0, at - now()));
  }

  /** The write is due: made now, in the next idle period, or after the user's pause. */
  function due(): void {
    stopWaiting();
    if (!pending) return;
    const t = now();
    const cap = pending.since + AUTOSAVE_MAX_WAIT_MS;
    if (t >= cap) {
      void runPending();
      return;
    }
    const pause = activity.gestureHeld() ? t + AUTOSAVE_QUIET_MS : activity.lastInputAt() + AUTOSAVE_QUIET_MS;
    if (pause > t) {
      waitUntil(Math.min(pause, cap), due);
      return;
    }
    const waiting = whenIdle(
      () => {
        stopIdle = null;
        // Input that came while waiting for the idle period puts the write back to a pause.
        const busy = activity.gestureHeld() || now() - activity.lastInputAt() < AUTOSAVE_QUIET_MS;
        if (busy && pending && now() < pending.since + AUTOSAVE_MAX_WAIT_MS) due();
        else void runPending();
      },
      Math.max(0, Math.min(IDLE_WAIT_MS, cap - t)),
    );
    if (pending) stopIdle = waiting;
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
      // A change that comes just before the cap does not push the write past it.
      waitUntil(Math.min(now() + delay, pending.since + AUTOSAVE_MAX_WAIT_MS), due);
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
  await Promise.race([Promise.all([...live].map((saver) => saver.flushNow())), limit]);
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
  const flush = () => saver.flush();
  const hidden = () => {
    if (doc.visibilityState === 'hidden') saver.flush();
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
