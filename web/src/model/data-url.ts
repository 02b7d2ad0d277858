// Inline pictures ("data:" addresses) come from outside the page as often as from inside it:
// stored designs, project files, a collaborator's session, the desktop host, the cloud drive. They
// are split, decoded and checked here only, so every room reads them by the same rules.
//
// Two forms are read on purpose:
// - any data URL (`parseDataUrl`): base64 or percent-encoded, the scheme in any case, parameters
//   after the type; what the page decodes to draw or measure a picture.
// - the upload form (`base64DataUrl`): exactly "data:" + type + ";base64," + payload, as file
//   readers, canvases and `bytesToDataUrl` write it; what the cloud uploads with the type as its
//   content type, so nothing looser passes into a stored object's metadata.

import { checkImageBytes } from './device/image-bytes';

/** A data URL split at its first comma. */
export interface DataUrl {
  /** The declared media type as written; "" when none is declared. */
  type: string;
  /** Whether the body is base64 (the head ends with ";base64", in any case). */
  base64: boolean;
  /** Everything after the first comma, not decoded. */
  body: string;
}

/** A data URL in the upload form: its payload is base64, its content type the declared type. */
export interface InlineImage {
  contentType: string;
  payload: string;
}

const UPLOAD_FORM = /^data:([^;,]+);base64,(.*)$/s;
const BASE64_TEXT = /^[A-Za-z0-9+/]*={0,2}$/;

/** The data URL's parts, or null when the text is not a data URL. */
export function parseDataUrl(text: unknown): DataUrl | null {
  if (typeof text !== 'string') return null;
  const comma = text.indexOf(',');
  const head = text.slice(0, comma);
  if (comma < 0 || !/^data:/i.test(head)) return null;
  return { type: head.slice(5).split(';')[0], base64: /;base64$/i.test(head), body: text.slice(comma + 1) };
}

/** The payload and content type of a data URL in the upload form, or null for any other text. */
export function base64DataUrl(text: unknown): InlineImage | null {
  const match = typeof text === 'string' ? UPLOAD_FORM.exec(text) : null;
  return match ? { contentType: match[1], payload: match[2] } : null;
}

/** The media type a data URL declares, or "" when the text is not one. */
export function dataUrlType(text: unknown): string {
  return parseDataUrl(text)?.type ?? '';
}

/**
 * Whether the text declares itself an inline picture ("data:image/..."). The declared type only:
 * drawing and storing ask `image-address.ts`, and the bytes are checked where a caller stores them.
 */
export function isImageDataUrl(text: unknown): boolean {
  return typeof text === 'string' && text.startsWith('data:image/');
}

export interface Base64Options {
  /**
   * Only the plain form a program writes: the base64 alphabet padded to a multiple of four, no
   * white space. Without it the page's own decoder's leniency holds (white space skipped, padding
   * optional).
   */
  strict?: boolean;
  /** More bytes are refused, and so is any text longer than their base64, before it is decoded. */
  maxBytes?: number;
}

/** The bytes of a base64 text, or null when it is not base64 (or too large). */
export function base64Bytes(text: string, options: Base64Options = {}): Uint8Array<ArrayBuffer> | null {
  const { strict = false, maxBytes = Number.POSITIVE_INFINITY } = options;
  if (strict && (text.length % 4 !== 0 || !BASE64_TEXT.test(text))) return null;
  if (Math.floor(text.length / 4) * 3 > maxBytes + 2) return null;
  const bytes = decodeBase64(text);
  return bytes && bytes.length <= maxBytes ? bytes : null;
}

type NativeBase64 = { fromBase64?: (text: string) => Uint8Array<ArrayBuffer> };
// The page's own decoder where it has one (forty fabric photos are megabytes of base64, and a
// loop over atob's text takes tens of milliseconds a photo); it skips white space and takes
// missing padding as atob does.
const nativeBase64 = (Uint8Array as unknown as NativeBase64).fromBase64;

function decodeBase64(text: string): Uint8Array<ArrayBuffer> | null {
  try {
    if (nativeBase64) return nativeBase64(text);
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  } catch {
    return null;
  }
}

function bodyBytes(url: DataUrl): Uint8Array<ArrayBuffer> | null {
  if (url.base64) return base64Bytes(url.body);
  try {
    return new TextEncoder().encode(decodeURIComponent(url.body));
  } catch {
    return null;
  }
}

/** The bytes a data URL carries (base64 or percent-encoded), or null when it is not one or does not decode. */
export function dataUrlBytes(text: unknown): Uint8Array<ArrayBuffer> | null {
  const url = parseDataUrl(text);
  return url && bodyBytes(url);
}

/** A data URL's bytes as a blob of its declared type, or null when it is not one or does not decode. */
export function dataUrlBlob(text: unknown): Blob | null {
  const url = parseDataUrl(text);
  const bytes = url && bodyBytes(url);
  return bytes && new Blob([bytes], { type: url.type });
}

/** The bytes as base64 text. */
export function base64Text(bytes: Uint8Array): string {
  let binary = '';
  const CHUNK = 0x8000;
  for (let i = 0; i < bytes.length; i += CHUNK) binary += String.fromCharCode(...bytes.subarray(i, i + CHUNK));
  return btoa(binary);
}

/** The bytes as a data URL of the given type, in the upload form. */
export function bytesToDataUrl(type: string, bytes: Uint8Array): string {
  return `data:${type};base64,${base64Text(bytes)}`;
}

// The photo types the cloud's file storage keeps, with the extension a file of each is named with.
const PHOTO_EXTENSIONS = new Map([
  ['image/png', 'png'],
  ['image/jpeg', 'jpg'],
  ['image/gif', 'gif'],
  ['image/webp', 'webp'],
]);

/** The file extension of a photo type the cloud keeps (png, jpeg, gif, webp), else null. */
export function photoExtension(type: string): string | null {
  return PHOTO_EXTENSIONS.get(type) ?? null;
}

/** The first bytes of a payload: enough for every signature `checkImageBytes` reads but SVG's. */
const HEAD_CHARACTERS = 16;

/**
 * Throws saying why unless the first bytes of the image are of its declared type: a store that
 * would refuse the image then fails before anything is written.
 */
export function checkInlineImageHead(image: InlineImage): void {
  const head = base64Bytes(image.payload.slice(0, HEAD_CHARACTERS).replace(/=+$/, ''));
  if (!head) throw new Error(`the ${image.contentType} image is not base64`);
  checkImageBytes(image.contentType, head);
}
