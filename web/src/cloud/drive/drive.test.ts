import { afterEach, describe, expect, it, vi } from 'vitest';
import type { DriveClient, PickedDoc } from './drive-client';
import { downloadPicked, newTokenHolder, photoName, validToken } from './drive-import';
import { driveSettings } from './use-drive-picker';

const SETTINGS = { clientId: 'c', developerKey: 'k' };
const png = () =>
  new Response(new Uint8Array([137, 80, 78, 71]), { status: 200, headers: { 'content-type': 'image/png' } });

function fakeClient(answers: Record<string, () => Response | Promise<Response>>) {
  const calls: string[] = [];
  let n = 0;
  const client: DriveClient = {
    load: async () => {},
    requestToken: async (_id, consent) => {
      n += 1;
      calls.push(`token ${consent ? 'consent' : 'silent'}`);
      return { token: `t${n}`, expiresIn: 3600 };
    },
    pick: async () => null,
    download: async (id, token) => {
      calls.push(`get ${id} ${token}`);
      return answers[id]();
    },
  };
  return { client, calls };
}

afterEach(() => vi.restoreAllMocks());

describe('downloads', () => {
  it('of three files one 404 and one dropped: the third is handed over, the others logged', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { client } = fakeClient({
      a: () => new Response('', { status: 404 }),
      b: () => Promise.reject(new TypeError('Failed to fetch')),
      c: png,
    });
    const docs: PickedDoc[] = [
      { id: 'a', name: 'gone.png' },
      { id: 'b', name: 'dropped.png' },
      { id: 'c', name: 'Navy.Solid.png' },
    ];
    const photos = await downloadPicked(client, SETTINGS, newTokenHolder(), docs);
    expect(photos.map((p) => p.name)).toEqual(['Navy.Solid']);
    expect(photos[0].dataUrl).toMatch(/^data:image\/png;base64,/);
    expect(warn.mock.calls[0].join(' ')).toBe('Failed to download gone.png: 404');
    expect(JSON.stringify(warn.mock.calls)).not.toContain('t1');
  });

  it('a 401 brings a new token, asked without the consent screen', async () => {
    let first = true;
    const { client, calls } = fakeClient({
      a: () => {
        const r = first ? new Response('', { status: 401 }) : png();
        first = false;
        return r;
      },
    });
    const holder = newTokenHolder();
    expect(await downloadPicked(client, SETTINGS, holder, [{ id: 'a', name: 'x.png' }])).toHaveLength(1);
    expect(calls).toEqual(['token consent', 'get a t1', 'token silent', 'get a t2']);
  });

  it('content that is not an image is not taken', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { client } = fakeClient({
      a: () => new Response('<svg/>', { headers: { 'content-type': 'image/svg+xml' } }),
    });
    expect(await downloadPicked(client, SETTINGS, newTokenHolder(), [{ id: 'a', name: 'x.svg' }])).toEqual([]);
  });
});

it('a token is reused until a minute before it ends', async () => {
  const { client, calls } = fakeClient({});
  const holder = newTokenHolder();
  await validToken(client, SETTINGS, holder, 0);
  await validToken(client, SETTINGS, holder, 3_539_000);
  await validToken(client, SETTINGS, holder, 3_541_000);
  expect(calls).toEqual(['token consent', 'token silent']);
});

it.each([
  ['a.b.png', 'a.b'],
  ['', 'photo'],
  ['.png', '.png'],
  ['plain', 'plain'],
])('the photo name of %j is %j', (file, name) => {
  expect(photoName(file)).toBe(name);
});

it('the entry is offered only with a well-formed client id and developer key', () => {
  const id = `123456789012-${'a'.repeat(32)}.apps.googleusercontent.com`;
  const key = 'A'.repeat(39);
  expect(driveSettings({ VITE_GOOGLE_CLIENT_ID: id, VITE_GOOGLE_PICKER_KEY: key })).toEqual({
    clientId: id,
    developerKey: key,
  });
  expect(driveSettings({ VITE_GOOGLE_CLIENT_ID: id })).toBeNull();
  expect(driveSettings({ VITE_GOOGLE_CLIENT_ID: 'x', VITE_GOOGLE_PICKER_KEY: key })).toBeNull();
});
