import { describe, expect, it } from 'vitest';
import {
  base64Bytes,
  base64DataUrl,
  bytesToDataUrl,
  checkInlineImageHead,
  dataUrlBlob,
  dataUrlBytes,
  dataUrlType,
  isImageDataUrl,
  parseDataUrl,
  photoExtension,
} from './data-url';

const PNG_HEAD = 'iVBORw0KGgoAAAANSUhEUg==';
const JPEG_HEAD = '/9j/4AAQSkZJRgABAQ==';
const bytes = (...values: number[]) => Uint8Array.from(values);
const text = (b: Uint8Array | null) => (b ? new TextDecoder().decode(b) : null);

describe('reading a data URL', () => {
  // text, its parts (null: not a data URL), the upload form (null: not in it)
  it.each<[string, ReturnType<typeof parseDataUrl>, ReturnType<typeof base64DataUrl>]>([
    [
      `data:image/png;base64,${PNG_HEAD}`,
      { type: 'image/png', base64: true, body: PNG_HEAD },
      { contentType: 'image/png', payload: PNG_HEAD },
    ],
    [
      'data:image/png;base64,iVBOR',
      { type: 'image/png', base64: true, body: 'iVBOR' },
      { contentType: 'image/png', payload: 'iVBOR' },
    ],
    [
      'data:image/jpeg;base64,',
      { type: 'image/jpeg', base64: true, body: '' },
      { contentType: 'image/jpeg', payload: '' },
    ],
    ['data:image/svg+xml,<svg/>', { type: 'image/svg+xml', base64: false, body: '<svg/>' }, null],
    ['data:,plain', { type: '', base64: false, body: 'plain' }, null],
    ['data:;base64,QQ==', { type: '', base64: true, body: 'QQ==' }, null],
    // Other spellings the page decodes, which the upload form leaves alone.
    ['DATA:image/png;BASE64,QQ==', { type: 'image/png', base64: true, body: 'QQ==' }, null],
    [
      'data:image/svg+xml;charset=utf-8,%3Csvg%2F%3E',
      { type: 'image/svg+xml', base64: false, body: '%3Csvg%2F%3E' },
      null,
    ],
    ['data:image/png;name=a;base64,QQ==', { type: 'image/png', base64: true, body: 'QQ==' }, null],
    // The body keeps every comma after the first.
    [
      'data:text/plain;base64,a,b',
      { type: 'text/plain', base64: true, body: 'a,b' },
      { contentType: 'text/plain', payload: 'a,b' },
    ],
    // Not data URLs at all.
    ['https://example.com/a.png', null, null],
    ['', null, null],
    ['data:image/png;base64', null, null],
    [' data:image/png;base64,QQ==', null, null],
    ['blob:https://x.test/1', null, null],
    // Hostile: a control character stays in the type as written, so every later check (known image
    // types, photo extensions, the upload's media type) compares it whole and refuses it.
    [
      'data:image/png\u0000;base64,QQ==',
      { type: 'image/png\u0000', base64: true, body: 'QQ==' },
      { contentType: 'image/png\u0000', payload: 'QQ==' },
    ],
    [
      'data:image/png\n;base64,QQ==',
      { type: 'image/png\n', base64: true, body: 'QQ==' },
      { contentType: 'image/png\n', payload: 'QQ==' },
    ],
  ])('%j', (input, parts, upload) => {
    expect(parseDataUrl(input)).toEqual(parts);
    expect(base64DataUrl(input)).toEqual(upload);
    expect(dataUrlType(input)).toBe(parts?.type ?? '');
  });

  it.each([null, undefined, 42, { href: 'data:image/png;base64,QQ==' }])('refuses %j, which is no text', (value) => {
    expect(parseDataUrl(value)).toBeNull();
    expect(base64DataUrl(value)).toBeNull();
    expect(dataUrlType(value)).toBe('');
    expect(isImageDataUrl(value)).toBe(false);
    expect(dataUrlBlob(value)).toBeNull();
  });

  it.each([
    ['data:image/png;base64,QQ==', true],
    ['data:image/svg+xml,<svg/>', true],
    ['data:image/', true],
    ['data:text/html,<script>alert(1)</script>', false],
    ['data:application/pdf;base64,JVBERi0=', false],
    ['DATA:IMAGE/PNG;base64,QQ==', false],
    ['https://x.test/a.png', false],
    ['', false],
  ])('%j declares itself an inline picture: %s', (input, picture) => {
    expect(isImageDataUrl(input)).toBe(picture);
  });
});

describe('decoding', () => {
  // text, strict, the bytes (null: refused)
  it.each<[string, boolean, number[] | null]>([
    ['QUJD', false, [65, 66, 67]],
    ['QUJD', true, [65, 66, 67]],
    ['QUI=', true, [65, 66]],
    ['', true, []],
    // The page's decoder skips white space and takes missing padding; the strict form does not.
    ['QU JD\n', false, [65, 66, 67]],
    ['QU JD\n', true, null],
    ['QUI', false, [65, 66]],
    ['QUI', true, null],
    // Never base64, in either form.
    ['Q', false, null],
    ['QU!D', false, null],
    ['QU!D', true, null],
    ['QUJD\u0000', false, null],
    ['QU\u0007D', false, null],
    ['QUJD====', false, null],
    ['Q=JD', true, null],
    ['QUJ-', true, null],
    ['ĀĀĀĀ', false, null],
  ])('%j (strict %s)', (input, strict, expected) => {
    expect(base64Bytes(input, { strict })).toEqual(expected && bytes(...expected));
  });

  it('refuses a text longer than the base64 of the most bytes asked for, before decoding it', () => {
    const max = 25 * 1024 * 1024;
    const huge = 'A'.repeat(((max + 3) / 3) * 4 + 4);
    expect(base64Bytes(huge, { strict: true, maxBytes: max })).toBeNull();
    expect(base64Bytes('QUJD', { maxBytes: 2 })).toBeNull();
    expect(base64Bytes('QUJD', { maxBytes: 3 })).toEqual(bytes(65, 66, 67));
  });

  // data URL, its bytes as text (null: does not decode)
  it.each<[string, string | null]>([
    ['data:text/plain;base64,aGVsbG8=', 'hello'],
    ['data:image/svg+xml,%3Csvg%2F%3E', '<svg/>'],
    ['data:image/svg+xml;charset=utf-8,<svg>caf%C3%A9</svg>', '<svg>café</svg>'],
    ['data:,', ''],
    ['data:image/png;base64,not base64!', null],
    ['data:image/svg+xml,%E0%A4%A', null],
    ['data:image/svg+xml,%FF', null],
    ['data:image/png;base64,QU\u0000JD', null],
    ['https://x.test/a.png', null],
  ])('%j carries %j', (input, expected) => {
    expect(text(dataUrlBytes(input))).toBe(expected);
  });

  it('gives a blob of the declared type, and none for what does not decode', async () => {
    const blob = dataUrlBlob(`data:image/png;base64,${PNG_HEAD}`);
    expect(blob?.type).toBe('image/png');
    expect(new Uint8Array(await (blob as Blob).arrayBuffer()).subarray(0, 4)).toEqual(bytes(0x89, 0x50, 0x4e, 0x47));
    expect(dataUrlBlob('data:image/png;base64,%%%')).toBeNull();
  });

  it('reads back every byte it writes, past the encoder chunk of 32 KiB', () => {
    const all = Uint8Array.from({ length: 70_000 }, (_, i) => (i * 7) % 256);
    const url = bytesToDataUrl('image/png', all);
    expect(url.startsWith('data:image/png;base64,')).toBe(true);
    expect(base64DataUrl(url)?.contentType).toBe('image/png');
    const back = dataUrlBytes(url);
    expect(back?.length).toBe(all.length);
    expect(back?.every((b, i) => b === all[i])).toBe(true);
    expect(bytesToDataUrl('image/gif', new Uint8Array())).toBe('data:image/gif;base64,');
  });
});

describe('checking the type', () => {
  it.each([
    ['image/png', 'png'],
    ['image/jpeg', 'jpg'],
    ['image/gif', 'gif'],
    ['image/webp', 'webp'],
    ['image/svg+xml', null],
    ['image/bmp', null],
    ['IMAGE/PNG', null],
    ['text/html', null],
    ['', null],
    ['constructor', null],
    ['__proto__', null],
    ['toString', null],
  ])('a %j photo is named with %j', (type, extension) => {
    expect(photoExtension(type)).toBe(extension);
  });

  // declared type, payload, why it is refused (null: taken)
  it.each<[string, string, string | null]>([
    ['image/png', PNG_HEAD, null],
    ['image/png', 'iVBORw0KGgo=', null],
    ['image/jpeg', JPEG_HEAD, null],
    ['image/jpg', JPEG_HEAD, null],
    ['image/png', JPEG_HEAD, 'the bytes are not image/png'],
    ['image/jpeg', PNG_HEAD, 'the bytes are not image/jpeg'],
    ['image/gif', btoa('<html><script>'), 'the bytes are not image/gif'],
    ['image/svg+xml', btoa('<html><script>alert(1)</script>'), 'the bytes are not image/svg+xml'],
    ['text/html', btoa('<html>'), 'not a known image type (text/html)'],
    ['image/png\u0000', PNG_HEAD, 'not a known image type'],
    ['image/png', '', 'the bytes are not image/png'],
    ['image/png', '!!!!iVBORw0KGgo=', 'the image/png image is not base64'],
    ['image/png', 'iVBO\u0000Rw0KGgo=', 'the image/png image is not base64'],
  ])('a %j image starting %j', (contentType, payload, refusal) => {
    const check = () => checkInlineImageHead({ contentType, payload });
    if (refusal === null) expect(check).not.toThrow();
    else expect(check).toThrow(refusal);
  });
});
