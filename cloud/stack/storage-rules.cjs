// The storage emulator's rules runtime is a Java program that cannot be fetched here, so the
// launcher puts this check in its place. It mirrors ../storage.rules; change both together.
// Session membership for collabs/ is read from the local document database, whose port the
// launcher hands over in TESSALINE_FIRESTORE_PORT.
'use strict';

const MAX_IMAGE_BYTES = 10 * 1024 * 1024;
const IMAGE_TYPES = /^image\/(png|jpeg|gif|webp)$/;

/** The signed-in uid carried by an ID token, or null. The emulator's tokens are unsigned. */
function uidOfToken(token) {
  if (typeof token !== 'string') return null;
  const part = token.split('.')[1];
  if (!part) return null;
  try {
    const payload = JSON.parse(Buffer.from(part, 'base64url').toString('utf8'));
    const uid = payload.user_id ?? payload.sub;
    return typeof uid === 'string' && uid ? uid : null;
  } catch {
    return null;
  }
}

/** The object path inside the bucket: "b/{bucket}/o/users/u1/x" gives ["users", "u1", "x"]. */
function objectSegments(path) {
  const parts = String(path).split('/').filter(Boolean);
  if (parts[0] !== 'b' || parts[2] !== 'o') return null;
  return parts.slice(3);
}

const isImageWithin = (after) => {
  if (!after) return false;
  const size = Number(after.size);
  return Number.isFinite(size) && size <= MAX_IMAGE_BYTES && IMAGE_TYPES.test(String(after.contentType ?? ''));
};

/** The two members of a session as the document database holds them (read past its rules), or null. */
async function sessionMembers(projectId, collabId) {
  const port = Number(process.env.TESSALINE_FIRESTORE_PORT);
  if (!port) return null;
  const url = `http://127.0.0.1:${port}/v1/projects/${projectId}/databases/(default)/documents/collabs/${encodeURIComponent(collabId)}`;
  try {
    const res = await fetch(url, { headers: { Authorization: 'Bearer owner' } });
    if (!res.ok) return null;
    const fields = (await res.json()).fields ?? {};
    return { ownerId: fields.ownerId?.stringValue ?? null, collaboratorId: fields.collaboratorId?.stringValue ?? null };
  } catch {
    return null;
  }
}

/**
 * Whether one request passes: method is "get", "list", "create", "update" or "delete"; file.after
 * is the object as it would be stored (size, contentType, metadata) for writes, file.before the
 * object already there. An upload over an existing object counts as an update, as in the service.
 */
async function permits({ method, path, file, token, projectId }) {
  const segments = objectSegments(path);
  if (!segments) return false;
  const uid = uidOfToken(token);
  const write = method === 'create' && file?.before ? 'update' : method;
  const [top, id, name] = segments;
  if (top === 'users' && id) {
    if (!uid || uid !== id) return false;
    if (write === 'get' || write === 'list' || write === 'delete') return true;
    return (write === 'create' || write === 'update') && isImageWithin(file?.after);
  }
  if (top === 'shares' && id && name && segments.length === 3) {
    if (write === 'get') return true;
    return write === 'create' && !!uid && isImageWithin(file?.after) && file.after.metadata?.shareId === id;
  }
  if (top === 'collabs' && id && name && segments.length === 3) {
    if (!uid) return false;
    const members = await sessionMembers(projectId, id);
    if (!members || (uid !== members.ownerId && uid !== members.collaboratorId)) return false;
    if (write === 'get' || write === 'delete') return true;
    return (write === 'create' || write === 'update') && isImageWithin(file?.after);
  }
  return false;
}

/** A ruleset with the shape the emulator's rules manager expects from its runtime. */
function ruleset() {
  const noIssues = { errors: [], warnings: [], all: [], exist: () => false, extend() {} };
  return {
    verify: async (opts) => ({ permitted: await permits(opts), issues: noIssues }),
    unload() {},
  };
}

module.exports = { permits, ruleset, uidOfToken, MAX_IMAGE_BYTES };
