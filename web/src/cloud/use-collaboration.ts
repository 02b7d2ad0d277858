// One live collaboration session as the shell sees it (`CollabApi`): the session record, the
// partner's design and pointer, and this side's writes. The state is a plain record changed by
// the events of collab-state.ts; the session document is watched by use-collab-listener.ts,
// designs go out 500 ms after the last hand-over through use-collab-push.ts, and pointers through
// use-collab-pointer.ts. This hook starts, joins, ends and leaves sessions.
import { useCallback, useMemo, useReducer, useRef } from 'react';
import type { Fabric, Wall } from '../model';
import { createCollab, endCollab, joinCollab, leaveCollab } from './collab';
import { newImageCache } from './collab-images';
import { newSessionMemory } from './collab-listeners';
import { JOIN_TEXTS, pairKey } from './collab-records';
import { collabReducer, NO_COLLAB } from './collab-state';
import { loadGateway } from './gateway';
import { joinLinkBase } from './links';
import type { AuthUser, CollabApi } from './tool-props';
import { useLiveSession, useSessionListener } from './use-collab-listener';
import { useCollabPointer } from './use-collab-pointer';
import { useCollabPush } from './use-collab-push';

export function useCollaboration(user: AuthUser | null): CollabApi {
  const [state, dispatch] = useReducer(collabReducer, NO_COLLAB);
  const { collabId, isOwner, session } = state;
  const live = useLiveSession();
  const { pushState, queue } = useCollabPush(collabId, live, dispatch);
  const { listen, stopListening, close } = useSessionListener(live, dispatch, queue.cancel);
  const updateCursor = useCollabPointer(collabId, user, isOwner ? 'owner' : 'collaborator', dispatch);
  const userRef = useRef(user);
  userRef.current = user;
  const sessionRef = useRef(session);
  sessionRef.current = session;

  const createSession = useCallback(
    async (projectName: string, wall: Wall, fabrics: Fabric[]) => {
      const u = userRef.current;
      if (!u) return null;
      dispatch({ type: 'trying' });
      const memory = newSessionMemory(newImageCache());
      const made = await createCollab(await loadGateway(), u, projectName, wall, fabrics, memory.cache);
      if (!made.ok) {
        dispatch({ type: 'refused', error: made.error });
        return null;
      }
      memory.lastPushedKey = pairKey(made.value.wall, made.value.fabrics);
      dispatch({ type: 'entered', collabId: made.value.collabId, isOwner: true, session: made.value });
      await listen(made.value.collabId, memory);
      return made.value.collabId;
    },
    [listen],
  );

  const joinSession = useCallback(
    async (id: string) => {
      const u = userRef.current;
      if (!u) {
        dispatch({ type: 'refused', error: JOIN_TEXTS.signedOut });
        return false;
      }
      dispatch({ type: 'trying' });
      const joined = await joinCollab(await loadGateway(), u, id);
      if (!joined.ok) {
        dispatch({ type: 'refused', error: joined.error });
        return false;
      }
      const { role, session: record } = joined.value;
      dispatch({ type: 'entered', collabId: id, isOwner: role === 'owner', session: record });
      await listen(id, newSessionMemory(newImageCache()));
      return true;
    },
    [listen],
  );

  /** Forgets the session here, once it is ended or left on the server. */
  const forget = useCallback(() => {
    stopListening();
    live.current.memory = newSessionMemory(newImageCache());
    close();
  }, [live, stopListening, close]);

  /** The session ends here only once it is gone on the server; until then the bar stays and says why. */
  const endSession = useCallback(async () => {
    if (!isOwner || !collabId) return;
    dispatch({ type: 'notice', text: null });
    live.current.ending = true;
    try {
      const ended = await endCollab(await loadGateway(), collabId, sessionRef.current, live.current.memory.cache);
      if (ended.ok) forget();
      else dispatch({ type: 'notice', text: ended.error });
    } finally {
      live.current.ending = false;
    }
  }, [isOwner, collabId, live, forget]);

  const leaveSession = useCallback(async () => {
    if (!collabId) return;
    stopListening();
    await leaveCollab(await loadGateway(), collabId);
    forget();
  }, [collabId, stopListening, forget]);

  const shareUrl = collabId ? `${joinLinkBase()}${collabId}` : null;
  return useMemo(
    () => ({ ...state, shareUrl, createSession, joinSession, pushState, updateCursor, endSession, leaveSession }),
    [state, shareUrl, createSession, joinSession, pushState, updateCursor, endSession, leaveSession],
  );
}
