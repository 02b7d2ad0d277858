// The gateway work of a live collaboration session: create, join, write the design and the
// pointer, end and leave. Failures are console messages; the texts the user sees are returned.
import type { Fabric, Wall } from '../model';
import {
  cursorPath,
  cursorRecord,
  endedPath,
  endedRecord,
  imagePath,
  isPathSegment,
  JOIN_TEXTS,
  joinCase,
  nameOf,
  readSession,
  sessionPath,
  sessionRecord,
} from './collab-records';
import { storedFabrics, type ImageCache } from './collab-images';
import type { CloudGateway } from './gateway';
import { generateCollabId } from './ids';
import { cloudWall, stripUndefined } from './records';
import { clockRefusal, serverNow } from './server-clock';
import type { AuthUser, CollabRole, CollabSession } from './tool-props';

export type Outcome<T> = { ok: true; value: T } | { ok: false; error: string };

/** Writes a new session: the record first (the storage rules look members up in it), then the images. */
export async function createCollab(
  gw: CloudGateway,
  user: AuthUser,
  projectName: string,
  wall: Wall,
  fabrics: Fabric[],
  cache: ImageCache,
  now = serverNow(),
): Promise<Outcome<CollabSession>> {
  try {
    const id = generateCollabId();
    const bare = sessionRecord(id, user, projectName, wall, [], now);
    await gw.createCounted(sessionPath(id), { ...bare }, { uid: user.uid, kind: 'session', id, now });
    const stored = await storedFabrics(gw, id, fabrics, cache);
    await gw.updateDoc(sessionPath(id), { fabrics: stored });
    return { ok: true, value: { ...bare, fabrics: stored as Fabric[] } };
  } catch (error) {
    console.error('Failed to create collab session:', error);
    return { ok: false, error: (await clockRefusal(gw, now, error)) ?? JOIN_TEXTS.createFailed };
  }
}

class JoinRefused extends Error {}

/** The five join cases; the guest test and the guest write are one transaction. */
export async function joinCollab(
  gw: CloudGateway,
  user: AuthUser,
  collabId: string,
): Promise<Outcome<{ session: CollabSession; role: CollabRole }>> {
  if (!isPathSegment(collabId)) return { ok: false, error: JOIN_TEXTS.notFound };
  try {
    const first = await gw.getDoc(sessionPath(collabId));
    const seen = joinCase(first, user.uid);
    if (seen === 'owner') return { ok: true, value: { session: readSession(first as CollabSession), role: 'owner' } };
    if (seen !== 'join') return { ok: false, error: refusal(seen) };
    const fields = { collaboratorId: user.uid, collaboratorName: nameOf(user, 'Collaborator') };
    const after = await gw.updateInTransaction(sessionPath(collabId), (current) => {
      const now = joinCase(current, user.uid);
      if (now !== 'join') throw new JoinRefused(refusal(now));
      return fields;
    });
    return { ok: true, value: { session: readSession(after as CollabSession), role: 'collaborator' } };
  } catch (error) {
    if (error instanceof JoinRefused) return { ok: false, error: error.message };
    console.error('Failed to join collab session:', error);
    return { ok: false, error: JOIN_TEXTS.failed };
  }
}

function refusal(kind: string): string {
  if (kind === 'not-found') return JOIN_TEXTS.notFound;
  if (kind === 'ended') return JOIN_TEXTS.ended;
  if (kind === 'taken') return JOIN_TEXTS.taken;
  return JOIN_TEXTS.failed;
}

/**
 * Writes the design. `written` hears the stored pair before the write goes out, so that the
 * listener can tell this side's own write apart when it comes back.
 */
export async function pushCollab(
  gw: CloudGateway,
  collabId: string,
  design: { wall: Wall; fabrics: Fabric[] },
  cache: ImageCache,
  written: (pair: { wall: Wall; fabrics: unknown[] }) => void,
): Promise<void> {
  const stored = await storedFabrics(gw, collabId, design.fabrics, cache);
  const pair = stripUndefined({ wall: cloudWall(design.wall), fabrics: stored });
  written(pair);
  await gw.updateDoc(sessionPath(collabId), pair);
}

/** Writes this side's pointer; true when stored. A refusal for the device clock gives the words for the user. */
export async function writeCursor(
  gw: CloudGateway,
  collabId: string,
  role: CollabRole,
  user: AuthUser,
  place: { row: number; col: number },
  checkClock: boolean,
): Promise<true | string | null> {
  const now = serverNow();
  try {
    await gw.setDoc(cursorPath(collabId, role), cursorRecord(user, role, place.row, place.col, now));
    return true;
  } catch (error) {
    return checkClock ? clockRefusal(gw, now, error) : null;
  }
}

/**
 * The end mark first (the rules delete a session only once it exists, and never start one under
 * a marked id, so the old join link keeps reporting "not found"), then both pointers, every image
 * the session knows of, and the session itself. Ended only when the session document is gone. A
 * mark refused for the device clock stops before anything is removed, so the session goes on
 * whole; a mark refused otherwise may be there from an earlier try, so the session's removal is
 * tried, and decides, without first taking away the pointers and images of a session that may
 * stay.
 */
export async function endCollab(
  gw: CloudGateway,
  collabId: string,
  session: CollabSession | null,
  cache: ImageCache,
  now = serverNow(),
): Promise<Outcome<null>> {
  let marked = true;
  if (session?.ownerId) {
    try {
      await gw.setDoc(endedPath(collabId), endedRecord(session.ownerId, now));
    } catch (error) {
      const clock = await clockRefusal(gw, now, error);
      if (clock) return { ok: false, error: `${JOIN_TEXTS.endFailed} ${clock}` };
      marked = false;
    }
  }
  if (marked) await dropSessionParts(gw, collabId, session, cache);
  try {
    await gw.deleteDoc(sessionPath(collabId));
    return { ok: true, value: null };
  } catch (error) {
    console.error('Failed to end collab session:', error);
    return { ok: false, error: `${JOIN_TEXTS.endFailed} Please try again.` };
  }
}

/** Both pointers and every image the session knows of; what cannot be removed stays. */
async function dropSessionParts(gw: CloudGateway, collabId: string, session: CollabSession | null, cache: ImageCache) {
  await gw.deleteDoc(cursorPath(collabId, 'owner')).catch(() => {});
  await gw.deleteDoc(cursorPath(collabId, 'collaborator')).catch(() => {});
  const paths = new Set(cache.paths);
  for (const f of session?.fabrics ?? []) if (isPathSegment(f?.id)) paths.add(imagePath(collabId, f.id));
  await Promise.all([...paths].map((p) => gw.deleteFile(p).catch(() => {})));
}

/** The guest's pointer goes first: once the guest slot is empty, its rules no longer let the guest remove it. */
export async function leaveCollab(gw: CloudGateway, collabId: string) {
  await gw.deleteDoc(cursorPath(collabId, 'collaborator')).catch(() => {});
  try {
    await gw.updateDoc(sessionPath(collabId), { collaboratorId: null, collaboratorName: null });
  } catch (error) {
    console.error('Failed to leave collab session:', error);
  }
}
