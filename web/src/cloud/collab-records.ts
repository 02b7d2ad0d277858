// The records of a live collaboration session and the rules for joining one. Plain functions;
// the gateway work is in collab.ts and the state in collab-state.ts.
import type { Fabric, Wall } from '../model';
import { NAME_LIMIT } from './read-texts';
import { cloudWall, stripUndefined } from './records';
import { shownText } from './shown-text';
import type { AuthUser, CollabCursor, CollabRole, CollabSession } from './tool-props';

export const OWNER_COLOR = '#c2714f';
export const GUEST_COLOR = '#4a90d9';
export const CURSOR_INTERVAL_MS = 500;
export const CURSOR_MAX_AGE_MS = 10_000;
export const PUSH_DELAY_MS = 500;

export const JOIN_TEXTS = {
  signedOut: 'You must sign in to join a collaboration session.',
  notFound: 'Collaboration session not found. The link may have expired.',
  ended: 'This collaboration session has ended.',
  taken: 'This session already has a collaborator.',
  failed: 'Failed to join collaboration session.',
  createFailed: 'Failed to create collaboration session.',
  endFailed: 'The session could not be ended.',
} as const;

export const sessionPath = (id: string) => `collabs/${id}`;
/** The mark an ended session leaves, never removed: no session starts under its id again. */
export const endedPath = (id: string) => `collabEnds/${id}`;
export const endedRecord = (ownerId: string, now: number) => ({ ownerId, endedAt: now });

/** Names and the project name the session stores are cut to what the rules take. */
export const nameOf = (user: AuthUser, fallback: string) => (user.displayName || fallback).slice(0, NAME_LIMIT);
export const cursorPath = (id: string, role: CollabRole) => `collabs/${id}/cursors/${role}`;
export const imagePath = (id: string, fabricId: string) => `collabs/${id}/${fabricId}`;
export const otherRole = (role: CollabRole): CollabRole => (role === 'owner' ? 'collaborator' : 'owner');

/** A fabric id usable as one storage path segment. */
export const isPathSegment = (id: unknown): id is string =>
  typeof id === 'string' && id.length > 0 && id.length <= 200 && !id.includes('/') && id !== '.' && id !== '..';

/** The fabric's fields the session carries, with its image address. */
export function sessionFabric(f: Fabric, imageUrl: string) {
  const { id, name, color, tags, cropRect } = f;
  return stripUndefined({ id, name, imageUrl, color, tags, cropRect });
}

export function sessionRecord(
  collabId: string,
  user: AuthUser,
  projectName: string,
  wall: Wall,
  fabrics: ReturnType<typeof sessionFabric>[],
  now: number,
): CollabSession {
  return stripUndefined({
    collabId,
    ownerId: user.uid,
    ownerName: nameOf(user, 'Quilter'),
    projectName: projectName.slice(0, NAME_LIMIT),
    createdAt: now,
    active: true,
    wall: cloudWall(wall),
    fabrics,
  }) as CollabSession;
}

/**
 * A session record as this side shows it: the names and the project name, written by either side
 * (or by anyone before the rules held them), cut to 100 characters; the design is left to the
 * restore funnel.
 */
export function readSession(data: CollabSession): CollabSession {
  const names = {
    ownerName: shownText(data.ownerName, NAME_LIMIT, 'Quilter'),
    projectName: shownText(data.projectName, NAME_LIMIT),
    ...(typeof data.collaboratorName === 'string'
      ? { collaboratorName: shownText(data.collaboratorName, NAME_LIMIT, 'Collaborator') }
      : {}),
  };
  return { ...data, ...names };
}

export type JoinCase = 'not-found' | 'ended' | 'owner' | 'taken' | 'join';

/** The first matching case of a join attempt on the stored record. */
export function joinCase(data: unknown, uid: string): JoinCase {
  if (!data || typeof data !== 'object') return 'not-found';
  const s = data as Partial<CollabSession>;
  if (s.active !== true) return 'ended';
  if (s.ownerId === uid) return 'owner';
  if (s.collaboratorId && s.collaboratorId !== uid) return 'taken';
  return 'join';
}

export function cursorRecord(user: AuthUser, role: CollabRole, row: number, col: number, now: number): CollabCursor {
  return {
    userId: user.uid,
    displayName: nameOf(user, 'Quilter'),
    color: role === 'owner' ? OWNER_COLOR : GUEST_COLOR,
    row,
    col,
    lastSeen: now,
  };
}

/** A pointer record read from the other side, or null when it is not one. */
export function readCursor(data: unknown): CollabCursor | null {
  if (!data || typeof data !== 'object') return null;
  const c = data as Record<string, unknown>;
  const num = (v: unknown) => typeof v === 'number' && Number.isFinite(v);
  if (!num(c.row) || !num(c.col)) return null;
  const color = typeof c.color === 'string' && /^#[0-9a-f]{6}$/i.test(c.color) ? c.color : GUEST_COLOR;
  return {
    userId: String(c.userId ?? ''),
    displayName: shownText(c.displayName, NAME_LIMIT, 'Quilter'),
    color,
    row: c.row as number,
    col: c.col as number,
    lastSeen: num(c.lastSeen) ? (c.lastSeen as number) : 0,
  };
}

/** The design pair as compared between writes: the stored wall and fabrics as one text. */
export const pairKey = (wall: unknown, fabrics: unknown) => JSON.stringify({ w: wall, f: fabrics });
