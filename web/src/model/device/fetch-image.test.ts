import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fetchImageAsDataUrl } from './fetch-image';

let warn: ReturnType<typeof vi.spyOn>;
let fetchMock: ReturnType<typeof vi.fn>;

const PNG = new Uint8Array([137, 80, 78, 71]);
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
