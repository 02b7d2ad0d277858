// The autosave: 500 ms after the last change of the design it is fed, the design is written
// under its scope and its fabrics are added to the global library. A write still pending when
// the scope changes is made at once, under the scope it belongs to, and so is one still pending
// when the page goes away.
import { useEffect, useState } from 'react';
import type { Fabric, StorageScope, Wall } from './types';
import { runsInDesktopHost } from './environment';
import { saveCurrentDesign } from './device/current-design';
import { mergeGlobalFabrics } from './device/global-fabrics';

export const AUTOSAVE_DELAY_MS = 500;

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
}

export interface AutoSaver {
  feed(wall: Wall, fabrics: Fabric[], scope: StorageScope | null, options?: AutoSaveOptions): void;
  cancel(): void;
  /** Makes a pending write at once. */
  flush(): void;
}

export function createAutoSaver(deps: AutoSaverDeps = {}): AutoSaver {
  const save = deps.save ?? saveCurrentDesign;
  const merge = deps.merge ?? mergeGlobalFabrics;
  const delay = deps.delayMs ?? AUTOSAVE_DELAY_MS;
  const isDesktop = deps.isDesktopHost ?? runsInDesktopHost;
  let timer: ReturnType<typeof setTimeout> | null = null;
  let pending: { scope: StorageScope | null; write: () => void } | null = null;

  function cancel(): void {
    if (timer !== null) clearTimeout(timer);
    timer = null;
    pending = null;
  }

  function runPending(): void {
    const p = pending;
    cancel();
    p?.write();
  }

  return {
    cancel,
    flush: runPending,
    feed(wall, fabrics, scope, options = {}) {
      if (pending && pending.scope !== scope) runPending();
      else cancel();
      if (options.enabled === false || (!scope && !isDesktop())) return;
      const pruneImages = options.pruneImages ?? true;
      const keep = options.keepUnreadable ? ({ keepUnreadable: true } as const) : null;
      pending = {
        scope,
        write: () => {
          void save(wall, fabrics, scope, { pruneImages, ...keep });
          if (fabrics.length > 0) void (keep ? merge(fabrics, keep) : merge(fabrics));
        },
      };
      timer = setTimeout(runPending, delay);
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
  const [saver] = useState(() => createAutoSaver());
  const { enabled = true, pruneImages = true, keepUnreadable = false } = options;
  useEffect(() => {
    saver.feed(wall, fabrics, scope ?? null, { enabled, pruneImages, keepUnreadable });
  }, [saver, wall, fabrics, scope, enabled, pruneImages, keepUnreadable]);
  useEffect(() => {
    // The wall and fabric records are written the moment a save starts, so a change made just
    // before the page goes away is kept.
    const flush = () => saver.flush();
    window.addEventListener('pagehide', flush);
    return () => {
      window.removeEventListener('pagehide', flush);
      saver.cancel();
    };
  }, [saver]);
}
