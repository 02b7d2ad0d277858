// The pointers of a live session: the partner's, watched while in a session with a user and
// removed 10 s after its own arrival, and this side's, written at most every 500 ms.
import { useCallback, useEffect, useRef, type Dispatch } from 'react';
import { writeCursor } from './collab';
import { newPointerMemory, pointerAfterReport, pointerExpired } from './collab-listeners';
import { CURSOR_INTERVAL_MS, CURSOR_MAX_AGE_MS, cursorPath, otherRole } from './collab-records';
import type { CollabEvent } from './collab-state';
import { loadGateway } from './gateway';
import type { AuthUser, CollabRole } from './tool-props';

const POINTER_CLOCK_CHECK_MS = 30_000;

/** Watches the partner's pointer into the state; hands back the writer of this side's. */
export function useCollabPointer(
  collabId: string | null,
  user: AuthUser | null,
  role: CollabRole,
  dispatch: Dispatch<CollabEvent>,
): (row: number, col: number) => void {
  const userRef = useRef(user);
  userRef.current = user;
  const lastWriteAt = useRef(0);
  // A refused pointer is checked against the server's clock at most this often, and its words
  // stay in the bar until a pointer is stored again.
  const clock = useRef({ checkedAt: -Infinity, told: false });

  const updateCursor = useCallback(
    (row: number, col: number) => {
      const u = userRef.current;
      const now = Date.now();
      if (!collabId || !u || now - lastWriteAt.current < CURSOR_INTERVAL_MS) return;
      lastWriteAt.current = now;
      const check = now - clock.current.checkedAt >= POINTER_CLOCK_CHECK_MS;
      if (check) clock.current.checkedAt = now;
      loadGateway()
        .then((gw) => writeCursor(gw, collabId, role, u, { row, col }, check))
        .then((stored) => {
          if (stored === true && clock.current.told) dispatch({ type: 'notice', text: null });
          if (typeof stored === 'string') dispatch({ type: 'notice', text: stored });
          clock.current.told = typeof stored === 'string' || (clock.current.told && stored !== true);
        })
        .catch(() => {});
    },
    [collabId, role, dispatch],
  );

  const uid = user?.uid ?? null;
  useEffect(() => {
    if (!collabId || !uid) return;
    const memory = newPointerMemory();
    let stop: (() => void) | null = null;
    let on = true;
    let expiry: ReturnType<typeof setTimeout> | undefined;
    // Each arrival gets its own removal, at its arrival plus the shown age, so no pointer
    // outlives that age by waiting for a shared tick.
    const expireLater = () => {
      clearTimeout(expiry);
      expiry = setTimeout(() => {
        if (on && pointerExpired(memory, Date.now())) dispatch({ type: 'pointerGone' });
      }, CURSOR_MAX_AGE_MS);
    };
    loadGateway().then((gw) => {
      if (!on) return;
      stop = gw.watchDoc(
        cursorPath(collabId, otherRole(role)),
        (data) => {
          const next = pointerAfterReport(memory, data, Date.now());
          if (!on || !next) return;
          dispatch({ type: 'pointer', cursors: next });
          if (next.length) expireLater();
          else clearTimeout(expiry);
        },
        () => {},
      );
    });
    return () => {
      on = false;
      stop?.();
      clearTimeout(expiry);
      dispatch({ type: 'pointerGone' });
    };
  }, [collabId, uid, role, dispatch]);

  return updateCursor;
}
