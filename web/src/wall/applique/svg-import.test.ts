import { describe, expect, it } from 'vitest';
import {
  checkSvgSize,
  firstPathData,
  hasHandlerAttribute,
  MAX_SVG_BYTES,
  pieceNameFromFile,
  readSvgText,
  SVG_BAD_PATH,
  SVG_DISALLOWED,
  SVG_TOO_LARGE,
} from './svg-import';

const svg = (inner: string, root = '') => `<svg xmlns="http://www.w3.org/2000/svg"${root}>${inner}</svg>`;

describe('readSvgText', () => {
  it.each([
    ['a plain path', svg('<path d="M0 0 L10 10Z"/>'), { kind: 'path', path: 'M0 0 L10 10Z' }],
    ['an id on the root before the path', svg('<path d="M1 2Z"/>', ' id="logo"'), { kind: 'path', path: 'M1 2Z' }],
    ['an id ending in d is not the path', svg('<g id="M5"><path\nd="M7 7Z"/></g>'), { kind: 'path', path: 'M7 7Z' }],
    ['the first of two paths', svg('<path d="M1 1Z"/><path d="M2 2Z"/>'), { kind: 'path', path: 'M1 1Z' }],
    ['an empty d is passed over', svg('<path d=""/><path d="M3 3Z"/>'), { kind: 'path', path: 'M3 3Z' }],
    ['exponents and signs', svg('<path d="m1e-2,+3 l-4.5E2 6z"/>'), { kind: 'path', path: 'm1e-2,+3 l-4.5E2 6z' }],
    ['a spaced "=" is not the attribute', svg('<path d = "M1 1Z"/>'), { kind: 'none' }],
    ['single quotes are not read', svg("<path d='M1 1Z'/>"), { kind: 'none' }],
    ['no path at all', svg('<rect width="4" height="4"/>'), { kind: 'none' }],
    ['an unclosed value', svg('<path d="M1 1Z/>'), { kind: 'none' }],
    ['onload on the root', svg('<path d="M0 0Z"/>', ' onload="x()"'), { kind: 'refused', message: SVG_DISALLOWED }],
    ['ONCLICK with a space', svg('<path ONCLICK ="x" d="M0 0Z"/>'), { kind: 'refused', message: SVG_DISALLOWED }],
    ['a script element', svg('<SCRIPT>1</SCRIPT><path d="M0 0Z"/>'), { kind: 'refused', message: SVG_DISALLOWED }],
    [
      'a javascript address',
      svg('<a href="JavaScript:x"><path d="M0 0Z"/></a>'),
      { kind: 'refused', message: SVG_DISALLOWED },
    ],
    ['an iframe', svg('<foreignObject><iframe/></foreignObject>'), { kind: 'refused', message: SVG_DISALLOWED }],
    ['a letter x in the path', svg('<path d="M0 0 x10Z"/>'), { kind: 'refused', message: SVG_BAD_PATH }],
    ['markup smuggled into the path', svg('<path d="M0 0 &lt;b&gt;"/>'), { kind: 'refused', message: SVG_BAD_PATH }],
    [
      'content checked before the path',
      svg('<path d="M0 0 x" onmouseover="y"/>'),
      { kind: 'refused', message: SVG_DISALLOWED },
    ],
  ])('%s', (_name, text, result) => {
    expect(readSvgText(text)).toEqual(result);
  });
});

describe('the handler-attribute test', () => {
  // The plain pattern is the meaning; the scanner must agree with it everywhere.
  const pattern = /on\w+\s*=/i;
  const alphabet = ['o', 'n', 'O', 'N', 'x', '_', '1', ' ', '\u00a0', '=', '"', '-', '\n'];

  it.each([
    ['onload=', true],
    ['xonload =', true],
    ['on=', false],
    ['on load=', false],
    ['button=', false],
    ['buttons\t\t=', true],
    ['ono=', true],
    ['oNn\u2003=', true],
    ['o n1=', false],
    ['on-x=', false],
    ['onéx=', false],
  ])('%j gives %s', (text, expected) => {
    expect(hasHandlerAttribute(text)).toBe(expected);
    expect(pattern.test(text)).toBe(expected);
  });

  it('agrees with the pattern on many short random texts', () => {
    let seed = 7;
    const next = () => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed;
    };
    for (let n = 0; n < 5000; n++) {
      let text = '';
      const len = next() % 9;
      for (let i = 0; i < len; i++) text += alphabet[next() % alphabet.length];
      expect([text, hasHandlerAttribute(text)]).toEqual([text, pattern.test(text)]);
    }
  });

  it('answers for a 1 MiB file built against the pattern', () => {
    const hostile = 'on'.repeat(MAX_SVG_BYTES / 2);
    expect(hasHandlerAttribute(hostile)).toBe(false);
    expect(hasHandlerAttribute(`${hostile}=`)).toBe(true);
    expect(readSvgText(`${'on '.repeat(300000)} d="M0 0Z"`)).toEqual({ kind: 'path', path: 'M0 0Z' });
  });
});

describe('firstPathData', () => {
  it('finds nothing in an unclosed value and passes over many empty ones', () => {
    expect(firstPathData(` d="${'M1 '.repeat(300000)}`)).toBeNull();
    expect(firstPathData(' d="M1" d="M2"')).toBe('M1');
    expect(firstPathData(`${' d=""'.repeat(200000)} d="M1Z"`)).toBe('M1Z');
  });
});

describe('size and name', () => {
  it.each([
    [MAX_SVG_BYTES, null],
    [MAX_SVG_BYTES + 1, { kind: 'refused', message: SVG_TOO_LARGE }],
    [0, null],
  ])('a file of %i bytes gives %j', (bytes, result) => {
    expect(checkSvgSize(bytes)).toEqual(result);
  });

  it.each([
    ['my.star.svg', 'my.star'],
    ['heart.svg', 'heart'],
    ['noext', 'noext'],
    ['.svg', ''],
    [`${'a'.repeat(60)}.svg`, 'a'.repeat(50)],
    [`${'🌸'.repeat(60)}.svg`, '🌸'.repeat(50)],
  ])('%j is named %j', (file, name) => {
    expect(pieceNameFromFile(file)).toBe(name);
  });
});
