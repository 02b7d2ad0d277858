'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { sweepAbandonedClaims, SWEEP_AFTER_MS } = require('../share-sweep');
const { checkStoredImage } = require('../storage-checks');
const functions = require('..');

/** A backend of claims (id -> time in ms), shares and image folders, recording what it removes. */
function fakeStore({ claims, shares = [], images = {} }) {
  const removed = [];
  return {
    removed,
    claims,
    async claimsBefore(ms) {
      return Object.entries(claims)
        .filter(([, at]) => at < ms)
        .map(([id]) => id);
    },
    shareExists: async (id) => shares.includes(id),
    async removeImages(id) {
      removed.push(...(images[id] ?? []).map((f) => `shares/${id}/${f}`));
      delete images[id];
    },
    async removeClaimUnlessShared(id) {
      if (shares.includes(id)) return false;
      delete claims[id];
      removed.push(`shareClaims/${id}`);
      return true;
    },
  };
}

test('removes claims a day old without a share record, images first; keeps shared and younger ones', async () => {
  const now = 10 * SWEEP_AFTER_MS;
  const store = fakeStore({
    claims: { old: now - SWEEP_AFTER_MS - 1, shared: now - 3 * SWEEP_AFTER_MS, young: now - SWEEP_AFTER_MS + 60_000 },
    shares: ['shared'],
    images: { old: ['a', 'b'], shared: ['a'], young: ['a'] },
  });
  assert.deepEqual(await sweepAbandonedClaims(store, { now }), ['old']);
  assert.deepEqual(store.removed, ['shares/old/a', 'shares/old/b', 'shareClaims/old']);
  assert.deepEqual(Object.keys(store.claims).sort(), ['shared', 'young']);
});

test('a claim whose share is written during the sweep keeps its claim', async () => {
  const store = fakeStore({ claims: { late: 0 } });
  store.removeClaimUnlessShared = async () => false;
  assert.deepEqual(await sweepAbandonedClaims(store, { now: 2 * SWEEP_AFTER_MS }), []);
});

test('the sweep is exported as a scheduled function', () => {
  assert.equal(typeof functions.sweepAbandonedShares.run, 'function');
});

test('a stored object whose bytes are not its type is deleted; an image of its type is kept', async () => {
  const file = (bytes) => ({
    deleted: false,
    async download({ start, end }) {
      return [Buffer.from(bytes).subarray(start, end + 1)];
    },
    async delete() {
      this.deleted = true;
    },
  });
  const png = file([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0]);
  const html = file(Buffer.from('<html><script>x</script>'));
  assert.equal(await checkStoredImage(png, 'image/png'), true);
  assert.equal(png.deleted, false);
  assert.equal(await checkStoredImage(html, 'image/png'), false);
  assert.equal(html.deleted, true);
});
