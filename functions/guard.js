// One guard for every callable: the functions are reachable by anyone who knows the project, so
// each call must come from a signed-in user, stay under a size that a client of this program
// never needs to pass, and stay under a per-user rate so that one account cannot run up the bill
// of the outside services behind them.
'use strict';

const { HttpsError } = require('firebase-functions/https');

/** Bytes of the call's data as JSON, counted as it travels. */
function payloadBytes(data) {
  try {
    return Buffer.byteLength(JSON.stringify(data ?? null), 'utf8');
  } catch {
    return Number.POSITIVE_INFINITY;
  }
}

/** A byte cap as people read it: whole MB or KB where it is one, else the bytes themselves. */
function capText(bytes) {
  if (bytes >= 1048576 && bytes % 1048576 === 0) return `${bytes / 1048576} MB`;
  if (bytes >= 1024 && bytes % 1024 === 0) return `${bytes / 1024} KB`;
  return `${bytes} bytes`;
}

/**
 * A sliding-window counter per user. It lives in the instance's memory: a cold start or a second
 * instance starts afresh, which bounds abuse per instance without a database round trip per call.
 */
function createRateLimiter({ limit, windowMs, now = Date.now }) {
  const calls = new Map();
  return {
    /** Records a call for `uid`; false when it would pass the limit (the call is then not recorded). */
    take(uid) {
      const t = now();
      const recent = (calls.get(uid) ?? []).filter((at) => t - at < windowMs);
      if (recent.length >= limit) {
        calls.set(uid, recent);
        return false;
      }
      recent.push(t);
      calls.set(uid, recent);
      return true;
    },
  };
}

/**
 * Wraps a callable handler: `handler(data, { uid, request })` runs only for a signed-in caller
 * whose payload is at most `maxPayloadBytes` and who is within `limit` calls per `windowMs`.
 */
function guardCallable(handler, { name, maxPayloadBytes, limit, windowMs, now }) {
  const limiter = createRateLimiter({ limit, windowMs, now });
  return async (request) => {
    const uid = request?.auth?.uid;
    if (typeof uid !== 'string' || uid === '') {
      throw new HttpsError('unauthenticated', 'Sign in to use this feature.');
    }
    if (payloadBytes(request.data) > maxPayloadBytes) {
      throw new HttpsError('invalid-argument', `The request is too large (at most ${capText(maxPayloadBytes)}).`);
    }
    if (!limiter.take(uid)) {
      throw new HttpsError('resource-exhausted', 'Too many requests. Wait a few minutes and try again.');
    }
    try {
      return await handler(request.data, { uid, request });
    } catch (error) {
      if (error instanceof HttpsError) throw error;
      // The cause stays in the function's log; the caller gets a plain message without internals.
      console.error(`${name} failed:`, error);
      throw new HttpsError('internal', 'The service failed. Try again later.');
    }
  };
}

module.exports = { guardCallable, createRateLimiter, payloadBytes, capText };
