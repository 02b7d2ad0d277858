// One live collaboration session as the shell sees it (`CollabApi`): the session record, the
// partner's design and pointer, and this side's writes, each design write 500 ms after the last
// hand-over and each pointer write at most every 500 ms.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { Fabric, Wall } from '../model';
import { createCollab, endCollab, joinCollab, leaveCollab, pushCollab, writeCursor } from './collab';
import { newImageCache } from './collab-images';
import {
  isPartnerDesign,
  newPointerMemory,
  newSessionMemory,
  partnerDesign,
  pointerAfterReport,
  pointerExpired,
  type SessionMemory,
} from './collab-listeners';
import {
  CURSOR_INTERVAL_MS,
  CURSOR_MAX_AGE_MS,
  cursorPath,
  JOIN_TEXTS,
  otherRole,
  pairKey,
  PUSH_DELAY_MS,
  readSession,
  sessionPath,
} from './collab-records';
import { loadGateway } from './gateway';
import { joinLinkBase } from './links';
import type { AuthUser, CollabApi, CollabCursor, CollabSession, RemoteDesign } from './tool-props';

export const WRITE_FAILED = 'Your latest changes could not be sent to the session.';
const RETRY_MS = 1000;

interface Live {
  memory: SessionMemory;
  stopSession: (() => void) | null;
  pending: { wall: Wall; fabrics: Fabric[] } | null;
  timer: ReturnType<typeof setTimeout> | null;
  lastCursorAt: number;
  applying: boolean;
}

export function useCollaboration(user: AuthUser | null): CollabApi {
  const [collabId, setCollabId] = useState<string | null>(null);
  const [isOwner, setIsOwner] = useState(false);
  const [session, setSession] = useState<CollabSession | null>(null);
  const [remoteCursors, setRemoteCursors] = useState<CollabCursor[]>([]);
  const [error, setError] = useState<string | null>(null);
  const [remoteDesign, setRemoteDesign] = useState<RemoteDesign | null>(null);
  const [writeError, setWriteError] = useState<string | null>(null);
  const live = useRef<Live>({
    memory: newSessionMemory(newImageCache()),
    stopSession: null,
    pending: null,
    timer: null,
    lastCursorAt: 0,
    applying: false,
  });
  const userRef = useRef(user);
  userRef.current = user;
  const sessionRef = useRef(session);
  sessionRef.current = session;

  const cancelPush = useCallback(() => {
    const l = live.current;
    if (l.timer) clearTimeout(l.timer);
    l.timer = null;
    l.pending = null;
  }, []);

  const reset = useCallback(() => {
    live.current.stopSession?.();
    live.current.stopSession = null;
    cancelPush();
    setCollabId(null);
    setIsOwner(false);
    setSession(null);
    setRemoteCursors([]);
    setRemoteDesign(null);
    setWriteError(null);
  }, [cancelPush]);

  const onReport = useCallback(
    (memory: SessionMemory, data: unknown, pendingWrite: boolean) => {
      if (!data) {
        reset();
        return;
      }
      const record = data as CollabSession;
      live.current.applying = true;
      setSession(readSession(record));
      setTimeout(() => {
        live.current.applying = false;
      }, 0);
      if (!isPartnerDesign(memory, record, pendingWrite)) return;
      // The partner's state replaces this side's unsent one, as it replaces the design on screen.
      cancelPush();
      partnerDesign(memory, record).then((design) => {
        if (design && live.current.memory === memory) setRemoteDesign(design);
      });
    },
    [reset, cancelPush],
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
    [onReport],
  );

  const createSession = useCallback(
    async (projectName: string, wall: Wall, fabrics: Fabric[]) => {
      const u = userRef.current;
      if (!u) return null;
      setError(null);
      const memory = newSessionMemory(newImageCache());
      const made = await createCollab(await loadGateway(), u, projectName, wall, fabrics, memory.cache);
      if (!made.ok) {
        setError(made.error);
        return null;
      }
      memory.lastPushedKey = pairKey(made.value.wall, made.value.fabrics);
      setCollabId(made.value.collabId);
      setIsOwner(true);
      setSession(made.value);
      await listen(made.value.collabId, memory);
      return made.value.collabId;
    },
    [listen],
  );

  const joinSession = useCallback(
    async (id: string) => {
      const u = userRef.current;
      if (!u) {
        setError(JOIN_TEXTS.signedOut);
        return false;
      }
      setError(null);
      const joined = await joinCollab(await loadGateway(), u, id);
      if (!joined.ok) {
        setError(joined.error);
        return false;
      }
      setCollabId(id);
      setIsOwner(joined.value.role === 'owner');
      setSession(joined.value.session);
      await listen(id, newSessionMemory(newImageCache()));
      return true;
    },
    [listen],
  );

  const flush = useCallback(async (id: string, retried = false) => {
    const l = live.current;
    const design = l.pending;
    l.pending = null;
    l.timer = null;
    if (!design) return;
    const memory = l.memory;
    try {
      await pushCollab(await loadGateway(), id, design, memory.cache, (pair) => {
        memory.lastPushedKey = pairKey(pair.wall, pair.fabrics);
      });
      setWriteError(null);
    } catch {
      // One more try for a passing failure; a newer design replaces this one anyway.
      if (!retried && !l.pending && l.memory === memory) {
        l.pending = design;
        l.timer = setTimeout(() => void flush(id, true), RETRY_MS);
      } else if (l.memory === memory) setWriteError(WRITE_FAILED);
    }
  }, []);

  const pushState = useCallback(
    (wall: Wall, fabrics: Fabric[]) => {
      const l = live.current;
      if (!collabId || l.applying) return;
      l.pending = { wall, fabrics };
      if (l.timer) clearTimeout(l.timer);
      l.timer = setTimeout(() => void flush(collabId), PUSH_DELAY_MS);
    },
    [collabId, flush],
  );

  const role = isOwner ? 'owner' : 'collaborator';
  const updateCursor = useCallback(
    (row: number, col: number) => {
      const u = userRef.current;
      const now = Date.now();
      if (!collabId || !u || now - live.current.lastCursorAt < CURSOR_INTERVAL_MS) return;
      live.current.lastCursorAt = now;
      loadGateway()
        .then((gw) => writeCursor(gw, collabId, role, u, row, col))
        .catch(() => {});
    },
    [collabId, role],
  );

  // The partner's pointer, while in a session with a user, and the sweep of old ones.
  const uid = user?.uid ?? null;
  useEffect(() => {
    if (!collabId || !uid) return;
    const memory = newPointerMemory();
    let stop: (() => void) | null = null;
    let on = true;
    loadGateway().then((gw) => {
      if (!on) return;
      stop = gw.watchDoc(
        cursorPath(collabId, otherRole(role)),
        (data) => {
          const next = pointerAfterReport(memory, data, Date.now());
          if (on && next) setRemoteCursors(next);
        },
        () => {},
      );
    });
    const sweep = setInterval(() => {
      if (pointerExpired(memory, Date.now())) setRemoteCursors((c) => (c.length ? [] : c));
    }, CURSOR_MAX_AGE_MS);
    return () => {
      on = false;
      stop?.();
      clearInterval(sweep);
      setRemoteCursors([]);
    };
  }, [collabId, uid, role]);

  const endSession = useCallback(async () => {
    if (!isOwner || !collabId) return;
    const { memory } = live.current;
    live.current.stopSession?.();
    live.current.stopSession = null;
    await endCollab(await loadGateway(), collabId, sessionRef.current, memory.cache);
    live.current.memory = newSessionMemory(newImageCache());
    reset();
  }, [isOwner, collabId, reset]);

  const leaveSession = useCallback(async () => {
    if (!collabId) return;
    live.current.stopSession?.();
    live.current.stopSession = null;
    await leaveCollab(await loadGateway(), collabId);
    live.current.memory = newSessionMemory(newImageCache());
    reset();
  }, [collabId, reset]);

  useEffect(
    () => () => {
      live.current.stopSession?.();
      if (live.current.timer) clearTimeout(live.current.timer);
    },
    [],
  );

  const shareUrl = collabId ? `${joinLinkBase()}${collabId}` : null;
  return useMemo(
    () => ({
      collabId,
      isOwner,
      session,
      remoteCursors,
      error,
      shareUrl,
      remoteDesign,
      writeError,
      createSession,
      joinSession,
      pushState,
      updateCursor,
      endSession,
      leaveSession,
    }),
    [
      collabId,
      isOwner,
      session,
      remoteCursors,
      error,
      shareUrl,
      remoteDesign,
      writeError,
      createSession,
      joinSession,
      pushState,
      updateCursor,
      endSession,
      leaveSession,
    ],
  );
}
