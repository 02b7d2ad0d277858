import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fetchImageAsDataUrl } from './fetch-image';

let warn: ReturnType<typeof vi.spyOn>;
let fetchMock: ReturnType<typeof vi.fn>;

const PNG = new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]);
const respond = (status: number, type: string | null) =>
  new Response(PNG, { status, headers: type ? { 'content-type': type } : {} });

beforeEach(() => {
  warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
  fetchMock = vi.fn(async () => respond(200, 'image/png'));
  vi.stubGlobal('fetch', fetchMock);
});

afterEach(() => {
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
});

describe('fetchImageAsDataUrl', () => {
  it('passes data URLs through and gives "" for no address, without the network', async () => {
    expect(await fetchImageAsDataUrl('data:image/jpeg;base64,AAAA')).toBe('data:image/jpeg;base64,AAAA');
    expect(await fetchImageAsDataUrl('')).toBe('');
    expect(await fetchImageAsDataUrl(undefined)).toBe('');
    expect(fetchMock).not.toHaveBeenCalled();
  });

  it.each([
    'https://firebasestorage.example/o/f.jpg',
    'http://127.0.0.1:9199/v0/b/f.jpg',
    'http://localhost:9199/f.jpg',
    'blob:https://app.example/0f2c',
  ])('fetches %s without credentials into a data URL of the response type', async (address) => {
    expect(await fetchImageAsDataUrl(address)).toBe(`data:image/png;base64,${btoa(String.fromCharCode(...PNG))}`);
    expect(fetchMock).toHaveBeenCalledWith(expect.objectContaining({ href: address }), { credentials: 'omit' });
  });

  it.each([
    ['a 404', () => respond(404, 'image/png')],
    ['an HTML page', () => respond(200, 'text/html; charset=utf-8')],
    ['a response without a type', () => respond(200, null)],
    [
      'a network failure',
      () => {
        throw new TypeError('Failed to fetch');
      },
    ],
  ])('%s keeps the stored image: "" and the warning', async (_name, answer) => {
    fetchMock.mockImplementation(async () => answer());
    const address = `https://cdn.example/${'x'.repeat(100)}`;
    expect(await fetchImageAsDataUrl(address)).toBe('');
    expect(warn).toHaveBeenCalledWith(
      'Failed to fetch fabric image, will preserve existing:',
      address.slice(0, 60),
      expect.any(Error),
    );
  });

  it.each(['http://cdn.example/f.jpg', 'file:///etc/passwd', 'ftp://x.example/f.png', 'javascript:alert(1)'])(
    'does not fetch %s',
    async (address) => {
      expect(await fetchImageAsDataUrl(address)).toBe('');
      expect(fetchMock).not.toHaveBeenCalled();
      expect(warn).toHaveBeenCalledWith(
        'Failed to fetch fabric image, will preserve existing:',
        address.slice(0, 60),
        expect.any(Error),
      );
    },
  );
});

describe('what a fetched reply must be to be kept', () => {
  const ascii = (text: string) => [...text].map((c) => c.charCodeAt(0));
  const reply = (body: BodyInit, type: string, extra: Partial<Pick<Response, 'url' | 'redirected'>> = {}) => {
    const response = new Response(body, { headers: { 'content-type': type } });
    for (const [key, value] of Object.entries(extra)) Object.defineProperty(response, key, { value });
    return response;
  };
  const expectRefused = async (answer: () => Response, why: RegExp) => {
    fetchMock.mockImplementation(async () => answer());
    expect(await fetchImageAsDataUrl('https://cdn.example/f.png')).toBe('');
    expect(warn).toHaveBeenCalledWith(
      'Failed to fetch fabric image, will preserve existing:',
      'https://cdn.example/f.png',
      expect.objectContaining({ message: expect.stringMatching(why) }),
    );
  };

  it.each([
    ['http://10.0.0.1/f.png', /are not fetched/],
    ['http://intranet.example/f.png', /are not fetched/],
    ['file:///etc/passwd', /are not fetched/],
    ['http://127.0.0.1:9199/f.png', /redirected to http:/],
  ])('a secure address redirected to %s is not kept', async (url, why) => {
    await expectRefused(() => reply(PNG, 'image/png', { url, redirected: true }), why);
  });

  it.each([
    ['https://cdn.example/f.png', 'https://other-cdn.example/f.png'],
    ['http://127.0.0.1:9199/f.png', 'http://localhost:9199/v0/f.png'],
  ])('%s redirected to %s, which the rules allow, is kept', async (address, url) => {
    fetchMock.mockImplementation(async () => reply(PNG, 'image/png', { url, redirected: true }));
    expect(await fetchImageAsDataUrl(address)).toMatch(/^data:image\/png;base64,/);
  });

  it.each([
    ['image/png', [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]],
    ['image/jpeg', [0xff, 0xd8, 0xff, 0xe0]],
    ['image/jpg', [0xff, 0xd8, 0xff, 0xdb]],
    ['image/gif', ascii('GIF89a')],
    ['image/webp', [...ascii('RIFF'), 1, 2, 3, 4, ...ascii('WEBPVP8 ')]],
    ['image/avif', [0, 0, 0, 28, ...ascii('ftypavif')]],
    ['image/svg+xml', ascii('<?xml version="1.0"?>\n<svg xmlns="http://www.w3.org/2000/svg"></svg>')],
  ])('bytes of %s are kept', async (type, bytes) => {
    fetchMock.mockImplementation(async () => reply(new Uint8Array(bytes), type));
    expect(await fetchImageAsDataUrl('https://cdn.example/f')).toBe(
      `data:${type};base64,${btoa(String.fromCharCode(...bytes))}`,
    );
  });

  it.each([
    ['an HTML page said to be a PNG', ascii('<!doctype html><p>login</p>'), 'image/png', /not image\/png/],
    ['JPEG bytes said to be a PNG', [0xff, 0xd8, 0xff, 0xe0], 'image/png', /not image\/png/],
    ['a script said to be an SVG', ascii('alert(1)'), 'image/svg+xml', /not image\/svg/],
    ['no bytes at all', [], 'image/gif', /not image\/gif/],
    ['a type no check knows', [1, 2, 3], 'image/x-unknown', /not a known image type/],
  ])('%s is not kept', async (_what, bytes, type, why) => {
    await expectRefused(() => reply(new Uint8Array(bytes), type), why);
  });

  it('a reply past 20 MiB is not kept, whether or not it says its length', async () => {
    const big = new Uint8Array(20 * 1024 * 1024 + 1);
    big.set(PNG);
    await expectRefused(() => reply(big, 'image/png'), /larger than 20 MiB/);
    warn.mockClear();
    await expectRefused(() => {
      const r = reply(new Uint8Array(8), 'image/png');
      r.headers.set('content-length', String(big.length));
      return r;
    }, /larger than 20 MiB/);
  });
});
