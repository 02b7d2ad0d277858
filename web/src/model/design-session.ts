// The design session: which scope's design the store holds, its load, and whether the autosave may
// write it. The undo store (`store.ts`) owns the design, the selection and the history; the
// session puts a scope's design in place through it and hears of every edit from it.
import type { Fabric, FabricImageMap, StorageScope, Wall } from './types';
import type { LoadOutcome } from './load-outcome';
import { createEmptyWall } from './wall';
import { LOAD_WARNING } from './device/current-design';
import { fillImages } from './device/load-images';
import { reportStorageProblem, reportStorageResolved } from './device/notices';
import { onDesignConflict } from './device/durable-design';
import { saveDeviceProject } from './device/projects';
import { resolveScope } from './environment';

/** What the session may do to the undo store. */
export interface SessionDesk {
  /** Opens a batch, so that what follows is published together. */
  begin(): void;
  /** Another scope's design: nothing of the previous one may be undone into it or stay selected. */
  replace(wall: Wall, fabrics: Fabric[]): void;
  fabrics(): Fabric[];
  /** The design as it stands now. */
  design(): { wall: Wall; fabrics: Fabric[] };
  /** Fabrics changed without an edit: nothing recorded. */
  setFabrics(fabrics: Fabric[]): void;
}

export interface SessionOptions {
  loadDesign: (scope: StorageScope | null) => Promise<LoadOutcome>;
  isDesktop: () => boolean;
  loadLimitMs: number;
}

/** The session's part of what the autosave is fed. */
export interface SessionState {
  scope: StorageScope | null;
  loaded: boolean;
  /** The save is held: the load failed, or the user edited while it ran, until the next edit. */
  saveHeld: boolean;
  pruneImages: boolean;
  edited: boolean;
}

export interface DesignSession {
  setScope(scope: StorageScope | null | undefined): void;
  /** The user changed the design. */
  noteEdit(): void;
  state(): SessionState;
}

export function createDesignSession(desk: SessionDesk, options: SessionOptions): DesignSession {
  const { loadDesign, isDesktop, loadLimitMs } = options;
  let scope: StorageScope | null = null;
  let scopeGiven = false;
  let loadToken = 0;
  let loaded = false;
  let saveHeld = false;
  let pruneImages = true;
  /** Counts changes of the design, so a load result can tell whether the user edited while it ran. */
  let changes = 0;
  let changesAtLoad = 0;
  /** The design changed since the scope's design was put in place. */
  let edited = false;
  let state: SessionState = { scope, loaded, saveHeld, pruneImages, edited };
  // A new record only when something changed, so the store can tell by identity.
  const update = () => {
    const next = { scope, loaded, saveHeld, pruneImages, edited };
    if ((Object.keys(next) as (keyof SessionState)[]).some((k) => next[k] !== state[k])) state = next;
  };

  function putInPlace(token: number, outcome: LoadOutcome): void {
    if (token !== loadToken) return;
    desk.begin();
    if (changes !== changesAtLoad) {
      // The user edited while the load ran: their edits stay, and the stored design is not
      // written over (nor its images pruned) until they change the design again.
      if (!loaded) {
        loaded = true;
        saveHeld = true;
        pruneImages = false;
      }
      update();
      return;
    }
    const failed = outcome.kind === 'failed';
    const wall = outcome.kind === 'loaded' ? outcome.state.wall : (failed && outcome.wall) || createEmptyWall();
    const fabrics = outcome.kind === 'loaded' ? outcome.state.fabrics : (failed && outcome.fabrics) || [];
    desk.replace(wall, fabrics);
    loaded = true;
    saveHeld = failed;
    pruneImages = !(failed && !outcome.fabrics);
    edited = false;
    update();
    if (outcome.kind !== 'empty' && outcome.lateImages) {
      void outcome.lateImages.then((images) => fillLateImages(token, images));
    }
  }

  /**
   * Images the database held up go into the fabrics that were put in place without them. Not an
   * edit: nothing is recorded and a held save stays held. Only fabrics still without an image get one.
   */
  function fillLateImages(token: number, images: FabricImageMap | null): void {
    if (token !== loadToken) return;
    const fabrics = fillImages(desk.fabrics(), images);
    if (fabrics === desk.fabrics()) return;
    desk.begin();
    desk.setFabrics(fabrics);
  }

  function setScope(next: StorageScope | null | undefined): void {
    const s = next ?? null;
    if (scopeGiven && s === scope) return;
    scopeGiven = true;
    scope = s;
    loaded = false;
    update();
    const token = ++loadToken;
    changesAtLoad = changes;
    desk.begin();
    if (s === null && !isDesktop()) {
      putInPlace(token, { kind: 'empty' });
      return;
    }
    const limit = setTimeout(() => {
      if (token !== loadToken || loaded) return;
      console.warn(LOAD_WARNING, new Error(`no answer from device storage in ${loadLimitMs} ms`));
      reportStorageProblem('load-failed');
      putInPlace(token, { kind: 'failed' });
    }, loadLimitMs);
    loadDesign(s)
      .then(
        (outcome) => putInPlace(token, outcome),
        () => putInPlace(token, { kind: 'failed' }),
      )
      .finally(() => clearTimeout(limit));
  }

  /** Puts the scope's stored design in place again (it was changed by another page). */
  function reload(): void {
    if (!scopeGiven) return;
    scopeGiven = false;
    setScope(scope);
  }

  const KEEP_NAME = 'Kept from another window';
  onDesignConflict((conflictScope) => {
    if (!scopeGiven || !loaded || resolveScope(scope) !== conflictScope) return;
    const open = () => {
      reportStorageResolved('design-conflict');
      reload();
    };
    const keep = () => {
      const { wall, fabrics } = desk.design();
      const stamp = new Date().toLocaleString();
      saveDeviceProject(`${KEEP_NAME} ${stamp}`, wall, fabrics).then(open, (error: unknown) => {
        console.warn('Keeping the design as a device project failed:', error);
        reportStorageProblem('save-failed');
      });
    };
    reportStorageProblem('design-conflict', undefined, [
      { label: 'Open the newer design', run: open },
      { label: 'Keep mine as a project', run: keep },
    ]);
  });

  return {
    setScope,
    noteEdit() {
      saveHeld = false;
      changes++;
      edited = true;
      update();
    },
    state: () => state,
  };
}
