// The collaboration state the shell sees, as one plain record changed by named events. An event
// that changes nothing hands back the same record, so the page does not redraw for it.
import { readSession } from './collab-records';
import type { CollabCursor, CollabSession, RemoteDesign } from './tool-props';

export interface CollabState {
  collabId: string | null;
  isOwner: boolean;
  session: CollabSession | null;
  remoteCursors: CollabCursor[];
  /** Why the last start or join failed. */
  error: string | null;
  remoteDesign: RemoteDesign | null;
  /** Set while this side's latest design could not be written. */
  writeError: string | null;
  /** Why End Session or this side's pointer failed, until it next succeeds. */
  notice: string | null;
}

export const NO_COLLAB: CollabState = {
  collabId: null,
  isOwner: false,
  session: null,
  remoteCursors: [],
  error: null,
  remoteDesign: null,
  writeError: null,
  notice: null,
};

export type CollabEvent =
  /** A start or join begins; its earlier failure is forgotten. */
  | { type: 'trying' }
  | { type: 'refused'; error: string }
  | { type: 'entered'; collabId: string; isOwner: boolean; session: CollabSession }
  /** The session document as last reported. */
  | { type: 'reported'; session: CollabSession }
  | { type: 'partnerDesign'; design: RemoteDesign }
  | { type: 'pointer'; cursors: CollabCursor[] }
  | { type: 'pointerGone' }
  | { type: 'written' }
  | { type: 'writeFailed'; error: string }
  /** End Session or a pointer write failed (a text), or succeeded again (null). */
  | { type: 'notice'; text: string | null }
  /** The session ended, was left or went away; a start or join failure stays shown. */
  | { type: 'closed' };

function patch(state: CollabState, changes: Partial<CollabState>): CollabState {
  const changed = (Object.keys(changes) as (keyof CollabState)[]).some((k) => !Object.is(state[k], changes[k]));
  return changed ? { ...state, ...changes } : state;
}

export function collabReducer(state: CollabState, event: CollabEvent): CollabState {
  switch (event.type) {
    case 'trying':
      return patch(state, { error: null });
    case 'refused':
      return patch(state, { error: event.error });
    case 'entered':
      return patch(state, { collabId: event.collabId, isOwner: event.isOwner, session: event.session });
    case 'reported':
      return patch(state, { session: readSession(event.session) });
    case 'partnerDesign':
      return patch(state, { remoteDesign: event.design });
    case 'pointer':
      return patch(state, { remoteCursors: event.cursors });
    case 'pointerGone':
      return state.remoteCursors.length ? patch(state, { remoteCursors: [] }) : state;
    case 'written':
      return patch(state, { writeError: null });
    case 'writeFailed':
      return patch(state, { writeError: event.error });
    case 'notice':
      return patch(state, { notice: event.text });
    case 'closed':
      return patch(state, { ...NO_COLLAB, error: state.error });
  }
}
