'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { getCoachAdvice, readRequest, localReply, readReply } = require('../coach-advice');
const functions = require('..');

const fabric = (name, over = {}) => ({
  name,
  lightness: 50,
  saturation: 20,
  hue: 10,
  value: 'medium',
  temperature: 'warm',
  isBusy: false,
  usageCount: 3,
  ...over,
});

function request(over = {}) {
  return {
    wallRows: 4,
    wallCols: 4,
    layout: 'straight',
    blockCount: 6,
    fabricCount: 3,
    filledRegions: 20,
    totalRegions: 40,
    fabrics: [fabric('Rose', { usageCount: 12 }), fabric('Sky', { lightness: 55 }), fabric('Sand', { lightness: 60 })],
    templateNames: ['Nine Patch', 'Ohio Star'],
    hasSashing: false,
    hasBorder: false,
    existingTips: [],
    ...over,
  };
}

test('the same request gives the same tips, at least one with a fix, none repeating the shown ones', async () => {
  const first = await getCoachAdvice(request());
  assert.deepEqual(await getCoachAdvice(request()), first);
  assert.ok(first.tips.length > 0 && first.tips.length <= 10);
  assert.ok(first.tips.some((t) => t.action));
  const shown = first.tips.map((t) => t.message);
  const next = await getCoachAdvice(request({ existingTips: shown }));
  assert.ok(next.tips.every((t) => !shown.includes(t.message)));
  assert.ok(next.tips.some((t) => t.action));
});

test('a finished design with sashing and border still gets a tip with a fix', () => {
  const done = request({
    filledRegions: 40,
    hasSashing: true,
    hasBorder: true,
    blockCount: 1,
    fabrics: [fabric('A', { lightness: 10 }), fabric('B', { lightness: 90 }), fabric('C', { lightness: 50 }), fabric('D')],
    fabricCount: 4,
  });
  const reply = localReply(readRequest(done));
  assert.ok(reply.tips.some((t) => t.action), JSON.stringify(reply));
});

test('refuses malformed requests with readable messages', () => {
  const cases = [
    null,
    'text',
    request({ wallRows: -1 }),
    request({ blockCount: 1.5 }),
    request({ layout: 'spiral' }),
    request({ fabrics: 'many' }),
    request({ fabrics: [fabric('x', { lightness: 'dark' })] }),
    request({ fabrics: Array.from({ length: 501 }, () => fabric('x')) }),
    request({ existingTips: ['x'.repeat(501)] }),
    request({ templateNames: [{}] }),
    request({ hasBorder: 'yes' }),
  ];
  for (const data of cases) assert.throws(() => readRequest(data), (e) => e.code === 'invalid-argument');
});

test('an outside reply is cut to the fields and sizes the client reads', () => {
  const reply = readReply({
    tips: [
      { message: 'x'.repeat(900), category: 'c'.repeat(90), action: { type: 'try-border', label: 'l'.repeat(90) }, extra: 1 },
      { message: 'ok', action: { type: 'format-disk' } },
      ...Array.from({ length: 20 }, () => ({ message: 'more' })),
    ],
  });
  assert.equal(reply.tips.length, 10);
  assert.equal(reply.tips[0].message.length, 500);
  assert.equal(reply.tips[0].category.length, 40);
  assert.equal(reply.tips[0].action.label.length, 40);
  assert.equal(reply.tips[0].extra, undefined);
  assert.deepEqual(reply.tips[1], { message: 'ok' });
  assert.deepEqual(readReply('nonsense'), { tips: [] });
});

test('getCoachAdvice is exported as a guarded callable', async () => {
  const fn = functions.getCoachAdvice;
  await assert.rejects(fn.run({ data: request(), rawRequest: {} }), (e) => e.code === 'unauthenticated');
  const big = request({ existingTips: Array.from({ length: 50 }, () => 'x'.repeat(500)), templateNames: Array.from({ length: 500 }, () => 'y'.repeat(500)) });
  await assert.rejects(fn.run({ auth: { uid: 'cap' }, data: big, rawRequest: {} }), (e) => e.code === 'invalid-argument');
  const reply = await fn.run({ auth: { uid: 'u1' }, data: request(), rawRequest: {} });
  assert.ok(reply.tips.length > 0);
  let refused = 0;
  for (let i = 0; i < 25; i++) {
    await fn.run({ auth: { uid: 'busy' }, data: request(), rawRequest: {} }).catch((e) => {
      if (e.code === 'resource-exhausted') refused++;
    });
  }
  assert.equal(refused, 5);
});
