import { describe, expect, it } from 'vitest';
import { pdfText } from './pdf-text';

describe('pdfText', () => {
  it.each([
    ['Plain & simple 12" x 4', 'Plain & simple 12" x 4'],
    ['Crème brûlée — “quoted” €5 Œuvre', 'Crème brûlée — “quoted” €5 Œuvre'],
    ['日本 Ωmega ł', '?? ?mega ?'],
    ['e\u0301clair', 'éclair'],
    ['tab\there\nline', 'tab?here?line'],
    ['🧵 thread', '? thread'],
  ])('%s', (input, expected) => expect(pdfText(input)).toBe(expected));
});
