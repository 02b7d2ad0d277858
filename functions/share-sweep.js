// Abandoned shares: a claim (shareClaims/{shareId}) whose share record was never written lets its
// author store images for an hour; a day after the claim, the sweep removes the images stored
// under shares/{shareId}/ and then the claim. A claim whose share exists is the share's seal and
// stays. Run on a schedule in the hosted project (`sweepAbandonedShares`) and on a timer by the
// local stack (sweep-local.js), both through the admin SDK.
'use strict';

const { bounds } = require('./limits.json');

const SWEEP_AFTER_MS = bounds.sweepAfterHours.value * 60 * 60 * 1000;
/** Claims looked at per run; a run that finds this many leaves the rest to the next one. */
const BATCH = 200;

/**
 * Removes the abandoned claims older than `afterMs` and their images. `store` is the backend
 * (adminStore below, or a fake in tests). Resolves to the ids swept.
 */
async function sweepAbandonedClaims(store, { now = Date.now(), afterMs = SWEEP_AFTER_MS } = {}) {
  const swept = [];
  for (const id of await store.claimsBefore(now - afterMs, BATCH)) {
    if (await store.shareExists(id)) continue;
    await store.removeImages(id);
    if (await store.removeClaimUnlessShared(id)) swept.push(id);
  }
  return swept;
}

/** The backend through the admin SDK (the emulators' when their hosts are set in the environment). */
function adminStore(admin = require('firebase-admin')) {
  if (!admin.apps.length) admin.initializeApp();
  const { Timestamp } = require('firebase-admin/firestore');
  const db = admin.firestore();
  const bucket = admin.storage().bucket();
  const ids = (snap) => snap.docs.map((d) => d.id);
  return {
    // Claims carry the server's time; claims of the older form carry milliseconds.
    async claimsBefore(ms, limit) {
      const claims = db.collection('shareClaims');
      const stamped = await claims.where('createdAt', '<', Timestamp.fromMillis(ms)).limit(limit).get();
      const older = await claims.where('createdAt', '<', ms).limit(limit).get();
      return [...ids(stamped), ...ids(older)];
    },
    shareExists: async (id) => (await db.doc(`shares/${id}`).get()).exists,
    removeImages: (id) => bucket.deleteFiles({ prefix: `shares/${id}/` }),
    // A share written meanwhile keeps its claim.
    removeClaimUnlessShared: (id) =>
      db.runTransaction(async (tx) => {
        if ((await tx.get(db.doc(`shares/${id}`))).exists) return false;
        tx.delete(db.doc(`shareClaims/${id}`));
        return true;
      }),
  };
}

module.exports = { sweepAbandonedClaims, adminStore, SWEEP_AFTER_MS };
