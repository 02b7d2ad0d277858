// A tiny PNG writer for solid swatches: stored (uncompressed) deflate, so it needs no canvas
// and gives the same bytes everywhere.
import { bytesToDataUrl } from '../../model';

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes: Uint8Array): number {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function adler32(bytes: Uint8Array): number {
  let a = 1;
  let b = 0;
  for (const v of bytes) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  return ((b << 16) | a) >>> 0;
}

const u32 = (v: number) => [(v >>> 24) & 255, (v >>> 16) & 255, (v >>> 8) & 255, v & 255];

function chunk(type: string, data: number[]): number[] {
  const body = new Uint8Array([...type].map((ch) => ch.charCodeAt(0)).concat(data));
  return [...u32(data.length), ...body, ...u32(crc32(body))];
}

/** A PNG data URL of a 4 x 4 square of the colour "#RRGGBB". */
export function solidSwatchPng(hex: string): string {
  const rgb = [1, 3, 5].map((i) => Number.parseInt(hex.slice(i, i + 2), 16) || 0);
  const raw: number[] = [];
  for (let y = 0; y < 4; y++) raw.push(0, ...rgb, ...rgb, ...rgb, ...rgb);
  const data = new Uint8Array(raw);
  const n = data.length;
  const zlib = [0x78, 0x01, 0x01, n & 255, n >>> 8, ~n & 255, (~n >>> 8) & 255, ...data, ...u32(adler32(data))];
  const png = [
    137,
    80,
    78,
    71,
    13,
    10,
    26,
    10,
    ...chunk('IHDR', [...u32(4), ...u32(4), 8, 2, 0, 0, 0]),
    ...chunk('IDAT', zlib),
    ...chunk('IEND', []),
  ];
  return bytesToDataUrl('image/png', Uint8Array.from(png));
}
