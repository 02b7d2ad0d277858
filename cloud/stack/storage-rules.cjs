// The storage emulator's rules runtime is a Java program that cannot be fetched here, so the
// launcher puts this check in its place. It mirrors ../storage.rules; change both together.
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

/**
 * Whether one request passes: method is "get", "list", "create", "update" or "delete"; file.after
 * is the object as it would be stored (size, contentType) for writes.
 */
function permits({ method, path, file, token }) {
  const segments = objectSegments(path);
  if (!segments || segments[0] !== 'users' || !segments[1]) return false;
  const uid = uidOfToken(token);
  if (!uid || uid !== segments[1]) return false;
  if (method === 'get' || method === 'list' || method === 'delete') return true;
  if (method !== 'create' && method !== 'update') return false;
  const after = file?.after;
  if (!after) return false;
  const size = Number(after.size);
  return Number.isFinite(size) && size <= MAX_IMAGE_BYTES && IMAGE_TYPES.test(String(after.contentType ?? ''));
}

/** A ruleset with the shape the emulator's rules manager expects from its runtime. */
function ruleset() {
  const noIssues = { errors: [], warnings: [], all: [], exist: () => false, extend() {} };
  return {
    verify: async (opts) => ({ permitted: permits(opts), issues: noIssues }),
    unload() {},
  };
}

module.exports = { permits, ruleset, uidOfToken, MAX_IMAGE_BYTES };
