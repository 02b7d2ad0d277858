// The root's side of a live collaboration: the partner's designs go into the store (once each),
// this side's changes go to the session 500 ms after the last one, the pointer's place over the
// wall goes out in cells, and the start and join windows.
import { useEffect, useRef, useState } from 'react';
import {
  CollabCursors,
  JoinCollabDialog,
  StartCollabDialog,
  useCollaboration,
  type AuthUser,
  type CollabApi,
} from '../../cloud';
import type { WallStore } from '../../model';

export const SHELL_PUSH_DELAY_MS = 500;

/** The page's collaboration, wired to the store. It runs in a browser only: the desktop host's page has no address to share. */
export function usePageCollaboration(user: AuthUser | null, desktop: boolean, store: WallStore): CollabApi {
  const collab = useCollaboration(desktop ? null : user);
  useCollabWiring(collab, store);
  return collab;
}

/** Applies partner designs and hands own changes over; nothing outside a session. */
export function useCollabWiring(collab: CollabApi, store: WallStore): void {
  const applying = useRef(false);
  const lastApplied = useRef<string | null>(null);
  const { remoteDesign, collabId, pushState } = collab;
  const { loadProjectState } = store;

  useEffect(() => {
    if (!remoteDesign) return;
    const key = JSON.stringify({ w: remoteDesign.wall, f: remoteDesign.fabrics });
    if (key === lastApplied.current) return;
    lastApplied.current = key;
    applying.current = true;
    loadProjectState(remoteDesign.wall, remoteDesign.fabrics);
    requestAnimationFrame(() => {
      applying.current = false;
    });
  }, [remoteDesign, loadProjectState]);

  const { wall, fabrics } = store;
  useEffect(() => {
    if (!collabId || applying.current) return;
    const timer = setTimeout(() => {
      if (!applying.current) pushState(wall, fabrics);
    }, SHELL_PUSH_DELAY_MS);
    return () => clearTimeout(timer);
  }, [wall, fabrics, collabId, pushState]);

  useEffect(() => {
    if (!collabId) lastApplied.current = null;
  }, [collabId]);
}

/** Inside "quilt-with-applique": the partner's pointer, and this side's pointer sent in cells. */
export function CollabLayer({ collab, rows, cols }: { collab: CollabApi; rows: number; cols: number }) {
  const layer = useRef<HTMLDivElement>(null);
  const { collabId, updateCursor } = collab;
  useEffect(() => {
    const box = layer.current?.parentElement;
    if (!collabId || !box) return;
    const move = (e: MouseEvent) => {
      const r = box.getBoundingClientRect();
      if (r.width <= 0 || r.height <= 0) return;
      updateCursor(((e.clientY - r.top) / r.height) * rows, ((e.clientX - r.left) / r.width) * cols);
    };
    box.addEventListener('mousemove', move);
    return () => box.removeEventListener('mousemove', move);
  }, [collabId, updateCursor, rows, cols]);
  return (
    <div ref={layer} className="collab-layer" aria-hidden="true">
      <CollabCursors cursors={collab.remoteCursors} rows={rows} cols={cols} />
    </div>
  );
}

export interface CollabWindowsProps {
  collab: CollabApi;
  user: AuthUser | null;
  store: WallStore;
  startOpen: boolean;
  onCloseStart: () => void;
  pendingCollabId: string | null;
  setPendingCollabId: (id: string | null) => void;
  onSignIn: () => void;
}

export function CollabWindows(props: CollabWindowsProps) {
  const { collab, pendingCollabId } = props;
  const [starting, setStarting] = useState(false);
  const [joining, setJoining] = useState(false);
  const start = async (projectName: string) => {
    setStarting(true);
    await collab.createSession(projectName, props.store.wall, props.store.fabrics);
    setStarting(false);
  };
  const join = async () => {
    // Signed out: the id stays pending, so the dialog is still here after signing in.
    if (!props.user || !pendingCollabId) return props.onSignIn();
    setJoining(true);
    const ok = await collab.joinSession(pendingCollabId);
    setJoining(false);
    if (ok) props.setPendingCollabId(null);
  };
  return (
    <>
      {props.startOpen && (
        <StartCollabDialog
          projectName="Current Design"
          onStart={start}
          onClose={props.onCloseStart}
          shareUrl={collab.shareUrl}
          loading={starting}
          error={collab.error}
        />
      )}
      {pendingCollabId && !collab.collabId && (
        <JoinCollabDialog
          error={collab.error}
          joining={joining}
          onJoin={join}
          onClose={() => props.setPendingCollabId(null)}
        />
      )}
    </>
  );
}
