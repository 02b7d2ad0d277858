import { describe, expect, it } from 'vitest';
import { createEmptyWall } from '../model';
import { collabReducer, NO_COLLAB, type CollabEvent, type CollabState } from './collab-state';
import type { CollabCursor, CollabSession } from './tool-props';

const session: CollabSession = {
  collabId: 'c1',
  ownerId: 'ann',
  ownerName: 'Ann',
  projectName: 'Star Quilt',
  createdAt: 1,
  active: true,
  wall: createEmptyWall(2, 2),
  fabrics: [],
};
const cursor: CollabCursor = {
  userId: 'bob',
  displayName: 'Bob',
  color: '#c00',
  row: 1,
  col: 2,
  lastSeen: 5,
};
const design = { wall: createEmptyWall(3, 3), fabrics: [], version: 1 };
const inSession: CollabState = {
  ...NO_COLLAB,
  collabId: 'c1',
  isOwner: true,
  session,
  remoteCursors: [cursor],
  remoteDesign: design,
  writeError: 'Your latest changes could not be sent to the session.',
};

describe('the collaboration state', () => {
  it.each<[string, CollabState, CollabEvent, Partial<CollabState>]>([
    [
      'a start or join forgets the last failure',
      { ...NO_COLLAB, error: 'Session not found' },
      { type: 'trying' },
      { error: null },
    ],
    [
      'entering takes the session and the role',
      NO_COLLAB,
      { type: 'entered', collabId: 'c1', isOwner: false, session },
      { collabId: 'c1', isOwner: false, session },
    ],
    [
      'a partner design is handed on',
      inSession,
      { type: 'partnerDesign', design: { ...design, version: 2 } },
      { remoteDesign: { ...design, version: 2 } },
    ],
    ['an old pointer goes', inSession, { type: 'pointerGone' }, { remoteCursors: [] }],
    ['a write that went through clears the write error', inSession, { type: 'written' }, { writeError: null }],
    [
      'closing forgets the session, pointer, partner design and write error, and keeps a failure shown',
      { ...inSession, error: 'Session not found' },
      { type: 'closed' },
      { ...NO_COLLAB, error: 'Session not found' },
    ],
  ])('%s', (_, before, event, expected) => {
    expect(collabReducer(before, event)).toEqual({ ...before, ...expected });
  });

  it("a reported session's names are cut and filled in as stored names are", () => {
    const reported = { ...session, ownerName: '', projectName: 'P'.repeat(500), collaboratorName: 'Bob' };
    const next = collabReducer(inSession, { type: 'reported', session: reported });
    expect(next.session?.ownerName).toBe('Quilter');
    expect(next.session?.projectName.length).toBeLessThan(500);
    expect(next.session?.collaboratorName).toBe('Bob');
  });

  it.each<[string, CollabState, CollabEvent]>([
    ['a write that went through with no error shown', NO_COLLAB, { type: 'written' }],
    ['no pointer going', NO_COLLAB, { type: 'pointerGone' }],
    ['the same failure again', { ...NO_COLLAB, error: 'x' }, { type: 'refused', error: 'x' }],
    ['closing when closed', NO_COLLAB, { type: 'closed' }],
  ])('%s hands back the same record, so nothing redraws', (_, before, event) => {
    expect(collabReducer(before, event)).toBe(before);
  });
});
