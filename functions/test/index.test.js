'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const functions = require('..');

test('matchBlockImage is exported as a callable that refuses signed-out callers', async () => {
  const fn = functions.matchBlockImage;
  assert.equal(typeof fn.run, 'function');
  await assert.rejects(fn.run({ data: {}, rawRequest: {} }), (e) => e.code === 'unauthenticated');
  const reply = await fn.run({ auth: { uid: 'u1' }, data: { imageBase64: 'AAAA', mimeType: 'image/jpeg', templateNames: ['A', 'B'] }, rawRequest: {} });
  assert.deepEqual([...reply.matches].sort(), ['A', 'B']);
});
