'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { guardCallable, createRateLimiter, capText } = require('../guard');

const echo = async (data, { uid }) => ({ uid, data });
const options = { name: 'echo', maxPayloadBytes: 100, limit: 3, windowMs: 1000 };

test('refuses signed-out callers with a readable message', async () => {
  const call = guardCallable(echo, options);
  for (const auth of [undefined, null, {}, { uid: '' }, { uid: 7 }]) {
    await assert.rejects(call({ auth, data: {} }), (e) => e.code === 'unauthenticated' && /Sign in/.test(e.message));
  }
});

test('refuses a payload over the cap and passes one at the cap', async () => {
  const call = guardCallable(echo, options);
  const at = { s: 'x'.repeat(100 - '{"s":""}'.length) };
  assert.deepEqual(await call({ auth: { uid: 'u' }, data: at }), { uid: 'u', data: at });
  const over = { s: `${at.s}x` };
  await assert.rejects(call({ auth: { uid: 'u' }, data: over }), (e) => e.code === 'invalid-argument');
});

test('the size error states the cap as it is', async () => {
  const big = { s: 'x'.repeat(300 * 1024) };
  for (const [cap, text] of [
    [256 * 1024, 'at most 256 KB'],
    [8 * 1024 * 1024 + 64 * 1024, 'at most 8256 KB'],
    [10 * 1024 * 1024, 'at most 10 MB'],
    [100, 'at most 100 bytes'],
  ]) {
    const call = guardCallable(echo, { ...options, maxPayloadBytes: cap });
    const data = cap > big.s.length ? { s: 'x'.repeat(cap) } : big;
    await assert.rejects(call({ auth: { uid: 'u' }, data }), (e) => e.message === `The request is too large (${text}).`);
  }
  assert.equal(capText(1536), '1536 bytes');
});

test('limits calls per user and window, each user apart', async () => {
  let t = 0;
  const call = guardCallable(echo, { ...options, now: () => t });
  for (let i = 0; i < 3; i++) await call({ auth: { uid: 'a' }, data: i });
  await assert.rejects(call({ auth: { uid: 'a' }, data: 4 }), (e) => e.code === 'resource-exhausted');
  await call({ auth: { uid: 'b' }, data: 1 });
  t = 1000;
  await call({ auth: { uid: 'a' }, data: 5 });
});

test('refused calls do not use up the window', () => {
  let t = 0;
  const limiter = createRateLimiter({ limit: 1, windowMs: 10, now: () => t });
  assert.equal(limiter.take('u'), true);
  t = 5;
  assert.equal(limiter.take('u'), false);
  t = 10;
  assert.equal(limiter.take('u'), true);
});

test('hides internal failures behind a plain message', async () => {
  const call = guardCallable(async () => {
    throw new Error('secret detail');
  }, options);
  const origError = console.error;
  console.error = () => {};
  try {
    await assert.rejects(call({ auth: { uid: 'u' }, data: {} }), (e) => e.code === 'internal' && !/secret/.test(e.message));
  } finally {
    console.error = origError;
  }
});
