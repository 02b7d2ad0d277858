import { describe, expect, it } from 'vitest';
import {
  cloudImageAddress,
  cssImageUrl,
  drawableImageAddress,
  fetchableImageAddress,
  fileImageAddress,
} from './image-address';

const fetchable = (address: string, base?: string): boolean => {
  try {
    fetchableImageAddress(address, base);
    return true;
  } catch {
    return false;
  }
};

const LONG_PATH = 'a'.repeat(200_000);

// address, may be drawn, may be kept in a project file, may be fetched (no page address to resolve
// against), kept as an address in the cloud
const CASES: [string, boolean, boolean, boolean, boolean][] = [
  ['data:image/png;base64,iVBORw0KGgo=', true, true, false, false],
  ['DATA:IMAGE/JPEG;base64,/9j/4AAQ', true, false, false, false],
  ['data:image/svg+xml,<svg onload=alert(1)>', true, true, false, false],
  ['blob:https://example.com/3b1c-11', true, false, true, false],
  ['https://cdn.example.com/fabric.jpg', true, true, true, true],
  ['HTTPS://CDN.EXAMPLE.COM/F.JPG', true, false, true, false],
  ['hTtPs://cdn.example.com/f.jpg', true, false, true, false],
  ['', false, false, false, false],
  ['http://example.com/fabric.jpg', false, false, false, true],
  ['http://127.0.0.1:9199/v0/b/f.jpg', false, false, true, true],
  ['http://127.1:9199/f.jpg', false, false, true, true],
  ['http://localhost:9199/f.jpg', false, false, true, true],
  ['http://[::1]:9199/f.jpg', false, false, true, true],
  ['http://127.0.0.1.evil.com/f.jpg', false, false, false, true],
  ['http://localhost.evil.com/f.jpg', false, false, false, true],
  ['javascript:alert(1)', false, false, false, false],
  ['JavaScript:alert(1)', false, false, false, false],
  ['data:text/html,<script>alert(1)</script>', false, false, false, false],
  ['fabric.jpg', false, false, false, false],
  ['//example.com/fabric.jpg', false, false, false, false],
  ['file:///etc/passwd', false, false, false, false],
  ['ftp://x.example/f.png', false, false, false, false],
  ['httpx://x.example/f.png', false, false, false, false],
  // Whitespace and control characters: never drawn; the URL parser strips them before fetching.
  [' https://example.com/leading-space.jpg', false, false, true, false],
  ['\u0000https://example.com/f.jpg', false, false, true, false],
  ['https://example.com/a.jpg\n) ; background: red', false, true, true, true],
  ['https://example.com/a\tb.jpg', false, true, true, true],
  ['data:image/png;base64,AA\u007fAA', false, true, false, false],
  ['https://example.com/a\u001fb.jpg', false, true, true, true],
  ['https://example.com/a\u0085b.jpg', true, true, true, true],
  // A scheme without a host: drawing it shows nothing and a file may keep it; it cannot be fetched.
  ['https:', true, true, false, true],
  ['https://', true, true, false, true],
  [`https://cdn.example/${LONG_PATH}.jpg`, true, true, true, true],
  [`javascript:${LONG_PATH}`, false, false, false, false],
];

describe('image addresses', () => {
  it.each(CASES)(
    '%j: drawn %s, kept in a file %s, fetched %s, kept in the cloud %s',
    (address, drawn, kept, fetched, cloud) => {
      expect(drawableImageAddress(address)).toBe(drawn ? address : null);
      expect(cssImageUrl(address) === null).toBe(!drawn);
      expect(fileImageAddress(address)).toBe(kept ? address : '');
      expect(fetchable(address)).toBe(fetched);
      expect(cloudImageAddress(address)).toBe(cloud ? address : '');
    },
  );

  it.each([null, undefined, 42, { href: 'https://x.test/a.png' }])(
    'refuses %j, which is no address at all',
    (value) => {
      expect(drawableImageAddress(value)).toBeNull();
      expect(fileImageAddress(value)).toBe('');
      expect(cloudImageAddress(value)).toBe('');
    },
  );

  it.each([
    ['https://x.test/a"b\\c).png', 'url("https://x.test/a\\"b\\\\c).png")'],
    ["https://x.test/a')b(.png", 'url("https://x.test/a\')b(.png")'],
    [
      'https://x.test/"); background: url("https://evil.test/',
      'url("https://x.test/\\"); background: url(\\"https://evil.test/")',
    ],
  ])('quotes and escapes %j inside url()', (address, css) => {
    expect(cssImageUrl(address)).toBe(css);
  });

  it('resolves a relative address against the page, and says why it refuses one', () => {
    expect(fetchableImageAddress('f/a.png', 'https://app.example/quilt/').href).toBe(
      'https://app.example/quilt/f/a.png',
    );
    expect(fetchable('f/a.png', 'http://app.example/')).toBe(false);
    expect(() => fetchableImageAddress('file:///etc/passwd')).toThrow('image addresses with file: are not fetched');
  });
});
