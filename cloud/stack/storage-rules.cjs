// The storage emulator's rules runtime is a Java program that cannot be fetched here, so the
// launcher puts this check in its place. It mirrors ../storage.rules; change both together.
// Session membership for collabs/ and share claims for shares/ are read from the local document
// database, whose port the launcher hands over in TESSALINE_FIRESTORE_PORT. The rules see no
// bytes: `bytesMatchType` is what the launcher checks every upload's first bytes with.
'use strict';

const { bounds } = require('../limits.json');

const MAX_IMAGE_BYTES = bounds.imageMax.value;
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

/**
 * The object path inside the bucket: "b/{bucket}/o/users/u1/x" gives ["users", "u1", "x"]. An
 * empty segment (a doubled or trailing "/") is kept, so such a name matches no rule, as in the
 * hosted rules.
 */
function objectSegments(path) {
  const parts = String(path).replace(/^\//, '').split('/');
  if (parts[0] !== 'b' || parts[2] !== 'o' || parts.length < 4) return null;
  return parts.slice(3);
}

const isImageWithin = (after) => {
  if (!after) return false;
  const size = Number(after.size);
  return Number.isFinite(size) && size <= MAX_IMAGE_BYTES && IMAGE_TYPES.test(String(after.contentType ?? ''));
};

/** A document of the local document database read past its rules: its fields, or null. */
async function readDoc(projectId, path) {
  const port = Number(process.env.TESSALINE_FIRESTORE_PORT);
  if (!port) return null;
  const url = `http://127.0.0.1:${port}/v1/projects/${projectId}/databases/(default)/documents/${path}`;
  try {
    const res = await fetch(url, { headers: { Authorization: 'Bearer owner' } });
    if (!res.ok) return null;
    return (await res.json()).fields ?? {};
  } catch {
    return null;
  }
}

/** The two members of a session as the document database holds them, or null. */
async function sessionMembers(projectId, collabId) {
  const fields = await readDoc(projectId, `collabs/${encodeURIComponent(collabId)}`);
  if (!fields) return null;
  return { ownerId: fields.ownerId?.stringValue ?? null, collaboratorId: fields.collaboratorId?.stringValue ?? null };
}

const CLAIM_OPEN_MS = bounds.claimOpenMinutes.value * 60 * 1000;

/** A claim as { authorUid, createdAt (the server's time, ms), fabricIds }, or null when there is none. */
async function readClaim(projectId, shareId) {
  const claim = await readDoc(projectId, `shareClaims/${encodeURIComponent(shareId)}`);
  if (!claim) return null;
  const ids = claim.fabricIds?.arrayValue?.values ?? [];
  const at = claim.createdAt?.timestampValue;
  return {
    authorUid: claim.authorUid?.stringValue ?? null,
    createdAt: typeof at === 'string' ? Date.parse(at) : Number.NaN,
    fabricIds: ids.map((v) => v.stringValue).filter((v) => typeof v === 'string'),
  };
}

const shareExists = async (projectId, shareId) => !!(await readDoc(projectId, `shares/${encodeURIComponent(shareId)}`));

async function sharePermits(write, uid, file, projectId, shareId, fabricId) {
  const claim = await readClaim(projectId, shareId);
  if (!claim) return false;
  const shared = await shareExists(projectId, shareId);
  if (write === 'get') return claim.fabricIds.includes(fabricId) && (shared || (!!uid && claim.authorUid === uid));
  if (!uid || (write !== 'create' && write !== 'delete')) return false;
  if (claim.authorUid !== uid || shared) return false;
  if (write === 'delete') return true;
  return (
    Date.now() < claim.createdAt + CLAIM_OPEN_MS &&
    claim.fabricIds.includes(fabricId) &&
    isImageWithin(file?.after) &&
    file.after.metadata?.shareId === shareId
  );
}

// The byte check is the hosted project's own (its function checkImageBytes uses the same module).
const { bytesMatchType, SIGNATURE_BYTES } = require('../../functions/image-bytes.js');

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
  if (segments.some((s) => s === '')) return false;
  const [top, id, name] = segments;
  if (top === 'users' && id) {
    if (!uid || uid !== id || segments.length < 2) return false;
    if (write === 'get' || write === 'list' || write === 'delete') return true;
    return (write === 'create' || write === 'update') && isImageWithin(file?.after);
  }
  if (top === 'shares' && id && name && segments.length === 3) {
    return sharePermits(write, uid, file, projectId, id, name);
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

module.exports = { permits, ruleset, uidOfToken, bytesMatchType, MAX_IMAGE_BYTES, SIGNATURE_BYTES };
