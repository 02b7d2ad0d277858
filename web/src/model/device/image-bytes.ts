// What an image response must be before its bytes are kept: of a size the device can hold, and
// bytes that really are an image of the type the server stated. A page or a script served with an
// image type is not kept as a fabric's photo.

/** Larger responses are not kept; the fabric keeps the image stored before. */
export const MAX_IMAGE_BYTES = 20 * 1024 * 1024;

const startsWith = (bytes: Uint8Array, at: number, signature: number[]) =>
  bytes.length >= at + signature.length && signature.every((b, i) => bytes[at + i] === b);
const ascii = (text: string) => [...text].map((c) => c.charCodeAt(0));

const SIGNATURES: Record<string, (b: Uint8Array) => boolean> = {
  'image/png': (b) => startsWith(b, 0, [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
  'image/jpeg': (b) => startsWith(b, 0, [0xff, 0xd8, 0xff]),
  'image/gif': (b) => startsWith(b, 0, ascii('GIF87a')) || startsWith(b, 0, ascii('GIF89a')),
  'image/webp': (b) => startsWith(b, 0, ascii('RIFF')) && startsWith(b, 8, ascii('WEBP')),
  'image/avif': (b) => startsWith(b, 4, ascii('ftypavif')) || startsWith(b, 4, ascii('ftypavis')),
  'image/bmp': (b) => startsWith(b, 0, ascii('BM')),
  'image/x-icon': (b) => startsWith(b, 0, [0, 0, 1, 0]),
  // Drawn as a picture (CSS or <image>), an SVG runs no script; it must at least be SVG text.
  'image/svg+xml': (b) => /<svg[\s>]/i.test(new TextDecoder().decode(b.subarray(0, 4096))),
};
const ALIASES: Record<string, string> = {
  'image/jpg': 'image/jpeg',
  'image/pjpeg': 'image/jpeg',
  'image/vnd.microsoft.icon': 'image/x-icon',
};

/** Throws saying why unless the bytes are an image of the stated type. */
export function checkImageBytes(type: string, bytes: Uint8Array): void {
  const matches = SIGNATURES[ALIASES[type] ?? type];
  if (!matches) throw new Error(`not a known image type (${type})`);
  if (!matches(bytes)) throw new Error(`the bytes are not ${type}`);
}

/** The body, read no further than the limit; throws past it. */
export async function readCapped(response: Response, limit = MAX_IMAGE_BYTES): Promise<Uint8Array> {
  const tooLarge = () => new Error(`image larger than ${limit / (1024 * 1024)} MiB, not kept`);
  if (Number(response.headers.get('content-length')) > limit) throw tooLarge();
  if (!response.body) {
    const bytes = new Uint8Array(await response.arrayBuffer());
    if (bytes.length > limit) throw tooLarge();
    return bytes;
  }
  const reader = response.body.getReader();
  const chunks: Uint8Array[] = [];
  let total = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    total += value.length;
    if (total > limit) {
      await reader.cancel().catch(() => undefined);
      throw tooLarge();
    }
    chunks.push(value);
  }
  const bytes = new Uint8Array(total);
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}
