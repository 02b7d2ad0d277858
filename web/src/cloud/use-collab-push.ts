// This side's designs into the session, through the push queue: nothing is pushed outside a
// session or while a partner's design is being applied, and a write for an earlier session
// reports nothing.
import { useCallback, useEffect, useState, type Dispatch, type RefObject } from 'react';
import type { Fabric, Wall } from '../model';
import { pushCollab } from './collab';
import type { SessionMemory } from './collab-listeners';
import { createPushQueue, type PushQueue } from './collab-push';
import { pairKey, PUSH_DELAY_MS } from './collab-records';
import type { CollabEvent } from './collab-state';
import { loadGateway } from './gateway';
import type { LiveSession } from './use-collab-listener';

export const WRITE_FAILED = 'Your latest changes could not be sent to the session.';
const RETRY_MS = 1000;

export interface Push {
  collabId: string;
  design: { wall: Wall; fabrics: Fabric[] };
}

export function useCollabPush(
  collabId: string | null,
  live: RefObject<LiveSession>,
  dispatch: Dispatch<CollabEvent>,
): { pushState: (wall: Wall, fabrics: Fabric[]) => void; queue: PushQueue<Push> } {
  const [queue] = useState(() =>
    createPushQueue<Push, SessionMemory>({
      delayMs: PUSH_DELAY_MS,
      retryMs: RETRY_MS,
      session: () => live.current.memory,
      write: async ({ collabId: id, design }, memory) =>
        pushCollab(await loadGateway(), id, design, memory.cache, (pair) => {
          memory.lastPushedKey = pairKey(pair.wall, pair.fabrics);
        }),
      onWritten: () => dispatch({ type: 'written' }),
      onFailed: () => dispatch({ type: 'writeFailed', error: WRITE_FAILED }),
    }),
  );

  const pushState = useCallback(
    (wall: Wall, fabrics: Fabric[]) => {
      if (!collabId || live.current.applying) return;
      queue.offer({ collabId, design: { wall, fabrics } });
    },
    [collabId, live, queue],
  );

  useEffect(() => () => queue.cancel(), [queue]);
  return { pushState, queue };
}
