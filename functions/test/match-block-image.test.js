'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { createServer } = require('node:http');
const { matchBlockImage, MAX_IMAGE_CHARS, MAX_NAMES } = require('../match-block-image');

const names = ['Nine Patch', 'Ohio Star', 'Log Cabin', 'Pinwheel', 'Churn Dash', 'Bear Paw', 'Flying Geese'];
const request = (over = {}) => ({ imageBase64: 'iVBORw0KGgo=', mimeType: 'image/png', templateNames: names, ...over });

test('the local stand-in repeats its reply for the same image and draws names from the list', async () => {
  const a = await matchBlockImage(request(), { serviceUrl: '' });
  const b = await matchBlockImage(request(), { serviceUrl: '  ' });
  assert.deepEqual(a, b);
  assert.equal(a.matches.length, 5);
  assert.equal(new Set(a.matches).size, 5);
  for (const m of a.matches) assert.ok(names.includes(m));
  assert.equal(a.name, a.matches[0]);
  assert.equal(typeof a.description, 'string');
  const other = await matchBlockImage(request({ imageBase64: 'R0lGODlhAQABAAAAACw=' }), { serviceUrl: '' });
  assert.notDeepEqual(other.matches, a.matches);
});

test('a list shorter than five names gives each name once', async () => {
  const reply = await matchBlockImage(request({ templateNames: ['A', 'A', 'B'] }), { serviceUrl: '' });
  assert.deepEqual([...reply.matches].sort(), ['A', 'B']);
});

const refusals = [
  ['no data', null],
  ['empty photo', request({ imageBase64: '' })],
  ['photo over the cap', request({ imageBase64: 'A'.repeat(MAX_IMAGE_CHARS + 1) })],
  ['photo not base64', request({ imageBase64: '<script>' })],
  ['unknown type', request({ mimeType: 'text/html' })],
  ['type not text', request({ mimeType: 5 })],
  ['names missing', request({ templateNames: undefined })],
  ['no names', request({ templateNames: [] })],
  ['too many names', request({ templateNames: Array.from({ length: MAX_NAMES + 1 }, (_, i) => `B${i}`) })],
  ['name not text', request({ templateNames: ['A', 3] })],
  ['name too long', request({ templateNames: ['x'.repeat(101)] })],
];
for (const [label, data] of refusals) {
  test(`refuses ${label}`, async () => {
    await assert.rejects(matchBlockImage(data, { serviceUrl: '' }), (e) => e.code === 'invalid-argument');
  });
}

test('a PDF is accepted with its own type', async () => {
  const reply = await matchBlockImage(request({ mimeType: 'application/pdf' }), { serviceUrl: '' });
  assert.equal(reply.matches.length, 5);
});

async function withService(answer, run) {
  const server = createServer((req, res) => {
    let body = '';
    req.on('data', (c) => {
      body += c;
    });
    req.on('end', () => answer(JSON.parse(body), res));
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  try {
    return await run(`http://127.0.0.1:${server.address().port}/match`);
  } finally {
    server.close();
  }
}

test('with a service set, its reply is passed on cut to the expected fields', async () => {
  const reply = await withService(
    (body, res) => {
      assert.deepEqual(body.templateNames, names);
      res.setHeader('content-type', 'application/json');
      res.end(JSON.stringify({ name: 'Ohio Star', description: 'A star.', matches: ['Ohio Star', 4, 'Nine Patch'], extra: 1 }));
    },
    (url) => matchBlockImage(request(), { serviceUrl: url }),
  );
  assert.deepEqual(reply, { name: 'Ohio Star', description: 'A star.', matches: ['Ohio Star', 'Nine Patch'] });
});

test('a service reply without matches or with an error status fails', async () => {
  for (const [status, body] of [
    [200, { name: 'x' }],
    [500, { matches: [] }],
  ]) {
    await assert.rejects(
      withService(
        (_b, res) => {
          res.statusCode = status;
          res.end(JSON.stringify(body));
        },
        (url) => matchBlockImage(request(), { serviceUrl: url }),
      ),
    );
  }
});
