// The session document, watched while in a session: each report becomes the session record, a
// partner's design is handed on once its images are ready, and a document that went away closes
// the session here. A report for an earlier session is dropped.
import { useCallback, useEffect, useRef, type Dispatch, type RefObject } from 'react';
import { newImageCache } from './collab-images';
import { isPartnerDesign, newSessionMemory, partnerDesign, type SessionMemory } from './collab-listeners';
import { sessionPath } from './collab-records';
import type { CollabEvent } from './collab-state';
import { loadGateway } from './gateway';
import type { CollabSession } from './tool-props';

export interface LiveSession {
  /** The current session's memory; a new one for each session, compared by identity. */
  memory: SessionMemory;
  stopSession: (() => void) | null;
  /** True for one turn after a report, while the shell applies it: nothing is pushed back then. */
  applying: boolean;
  /** True while End Session runs. */
  ending: boolean;
}

export const useLiveSession = () =>
  useRef<LiveSession>({
    memory: newSessionMemory(newImageCache()),
    stopSession: null,
    applying: false,
    ending: false,
  });

export interface SessionListener {
  listen: (collabId: string, memory: SessionMemory) => Promise<void>;
  stopListening: () => void;
  /** Stops listening, drops the design waiting to be pushed, and forgets the session. */
  close: () => void;
}

export function useSessionListener(
  live: RefObject<LiveSession>,
  dispatch: Dispatch<CollabEvent>,
  cancelPush: () => void,
): SessionListener {
  const stopListening = useCallback(() => {
    live.current.stopSession?.();
    live.current.stopSession = null;
  }, [live]);

  const close = useCallback(() => {
    stopListening();
    cancelPush();
    dispatch({ type: 'closed' });
  }, [stopListening, cancelPush, dispatch]);

  const onReport = useCallback(
    (memory: SessionMemory, data: unknown, pendingWrite: boolean) => {
      if (!data) {
        // While End Session runs, the document's absence may be this side's own removal not yet
        // stored (the SDK reports it at once, without a pending mark), which the rules may still
        // refuse, bringing the document back: End Session closes once the removal is done.
        if (!live.current.ending) close();
        return;
      }
      const record = data as CollabSession;
      live.current.applying = true;
      dispatch({ type: 'reported', session: record });
      setTimeout(() => {
        live.current.applying = false;
      }, 0);
      if (!isPartnerDesign(memory, record, pendingWrite)) return;
      // The partner's state replaces this side's unsent one, as it replaces the design on screen.
      cancelPush();
      partnerDesign(memory, record).then((design) => {
        if (design && live.current.memory === memory) dispatch({ type: 'partnerDesign', design });
      });
    },
    [live, close, cancelPush, dispatch],
  );

  const listen = useCallback(
    async (id: string, memory: SessionMemory) => {
      live.current.stopSession?.();
      live.current.memory = memory;
      const gw = await loadGateway();
      if (live.current.memory !== memory) return;
      live.current.stopSession = gw.watchDoc(
        sessionPath(id),
        (data, pending) => live.current.memory === memory && onReport(memory, data, pending),
        (err) => console.warn('The collaboration session listener stopped:', err),
      );
    },
    [live, onReport],
  );

  useEffect(() => () => live.current.stopSession?.(), [live]);
  return { listen, stopListening, close };
}
