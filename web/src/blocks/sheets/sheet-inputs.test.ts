import { describe, expect, it } from 'vitest';
import { clampBlockSize, paperPiecingFileName, templatesFileName } from './sheet-inputs';

describe('clampBlockSize', () => {
  it.each([
    ['', 2],
    ['0', 2],
    [0, 2],
    ['-5', 2],
    ['abc', 2],
    ['1', 2],
    ['12', 12],
    ['12.5', 12.5],
    ['24', 24],
    ['30', 24],
    [Number.NaN, 2],
    [Number.POSITIVE_INFINITY, 2],
  ])('%o gives %f', (v, want) => {
    expect(clampBlockSize(v)).toBe(want);
  });
});

describe('download names', () => {
  it.each([
    ['Ohio Star', 'Ohio Star-paper-piecing.pdf'],
    ['../../etc/passwd', 'etcpasswd-paper-piecing.pdf'],
    ['..\\..\\x', 'x-paper-piecing.pdf'],
    ['a/b:c*d?e"f<g>h|i', 'abcdefghi-paper-piecing.pdf'],
    ['CON', 'CON_-paper-piecing.pdf'],
    ['nul.txt', 'nul.txt_-paper-piecing.pdf'],
    ['com1', 'com1_-paper-piecing.pdf'],
    ['CONSOLE', 'CONSOLE-paper-piecing.pdf'],
    ['😀 Star', 'Star-paper-piecing.pdf'],
    ['😀', 'block-paper-piecing.pdf'],
    ['日本の星', '日本の星-paper-piecing.pdf'],
    ["Étoile d'été (v2), copy; 1_a", "Étoile d'été (v2), copy; 1_a-paper-piecing.pdf"],
    ['tab\there\nnew\u0000', 'tabherenew-paper-piecing.pdf'],
    ['', 'block-paper-piecing.pdf'],
    ['   ', 'block-paper-piecing.pdf'],
  ])('%o', (name, want) => {
    expect(paperPiecingFileName(name)).toBe(want);
  });

  it('cuts long names to 100 characters and names templates alike', () => {
    expect(templatesFileName('x'.repeat(300))).toBe(`${'x'.repeat(100)}-templates.pdf`);
    expect(templatesFileName('Star')).toBe('Star-templates.pdf');
  });
});
