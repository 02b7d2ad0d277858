// Quick copies of the design kept for the life of the page, to compare variations side by side.
// Never written to device storage.
import { useCallback, useMemo, useRef, useState } from 'react';
import type { Fabric, Wall } from './types';

export interface DesignSnapshot {
  id: string;
  name: string;
  wall: Wall;
  fabrics: Fabric[];
  createdAt: number;
}

export interface SnapshotState {
  snapshots: readonly DesignSnapshot[];
  compareId: string | null;
}

/**
 * A copy of a JSON record that no later edit of the original reaches. Texts are shared, not
 * copied: they cannot change, and a design's fabric photos are megabytes of text each.
 */
export function copyRecord<T>(value: T): T {
  if (Array.isArray(value)) return value.map(copyRecord) as T;
  if (value === null || typeof value !== 'object') return value;
  const copy: Record<string, unknown> = {};
  for (const key of Object.keys(value)) {
    const field = copyRecord((value as Record<string, unknown>)[key]);
    // An own key "__proto__" stays an ordinary field of the copy; an assignment would set the prototype.
    if (key === '__proto__')
      Object.defineProperty(copy, key, { value: field, enumerable: true, writable: true, configurable: true });
    else copy[key] = field;
  }
  return copy as T;
}

/** "snap-" and the time, moved past any id already taken in the same millisecond. */
export function snapshotId(now: number, taken: readonly DesignSnapshot[]): string {
  const ids = new Set(taken.map((s) => s.id));
  let t = now;
  while (ids.has(`snap-${t}`)) t += 1;
  return `snap-${t}`;
}

export function withSnapshot(state: SnapshotState, snapshot: DesignSnapshot): SnapshotState {
  return { ...state, snapshots: [...state.snapshots, snapshot] };
}

/** Deleting the compared snapshot ends the comparison. */
export function withoutSnapshot(state: SnapshotState, id: string): SnapshotState {
  return {
    snapshots: state.snapshots.filter((s) => s.id !== id),
    compareId: state.compareId === id ? null : state.compareId,
  };
}

export interface Snapshots {
  snapshots: readonly DesignSnapshot[];
  saveSnapshot(name: string, wall: Wall, fabrics: readonly Fabric[]): string;
  deleteSnapshot(id: string): void;
  compareId: string | null;
  setCompareId(id: string | null): void;
  compareSnapshot: DesignSnapshot | null;
}

const EMPTY: SnapshotState = { snapshots: [], compareId: null };

export function useSnapshots(): Snapshots {
  const [state, setState] = useState<SnapshotState>(EMPTY);
  // Two saves in one handler must each see the other's id before React publishes either.
  const latest = useRef({ state: EMPTY }).current;
  latest.state = state;
  const saveSnapshot = useCallback(
    (name: string, wall: Wall, fabrics: readonly Fabric[]) => {
      const createdAt = Date.now();
      const snapshot: DesignSnapshot = {
        id: snapshotId(createdAt, latest.state.snapshots),
        name,
        wall: copyRecord(wall),
        fabrics: copyRecord([...fabrics]),
        createdAt,
      };
      latest.state = withSnapshot(latest.state, snapshot);
      setState(latest.state);
      return snapshot.id;
    },
    [latest],
  );
  const deleteSnapshot = useCallback((id: string) => setState((s) => withoutSnapshot(s, id)), []);
  const setCompareId = useCallback((id: string | null) => setState((s) => ({ ...s, compareId: id })), []);
  return useMemo(
    () => ({
      snapshots: state.snapshots,
      saveSnapshot,
      deleteSnapshot,
      compareId: state.compareId,
      setCompareId,
      compareSnapshot: state.snapshots.find((s) => s.id === state.compareId) ?? null,
    }),
    [state, saveSnapshot, deleteSnapshot, setCompareId],
  );
}
