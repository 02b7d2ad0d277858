import { describe, expect, it } from 'vitest';
import { HELP_SECTIONS, helpSegments } from './help-sections';

describe('helpSegments', () => {
  it.each([
    ['plain', [{ text: 'plain', strong: false }]],
    [
      '<strong>Ctrl+Z</strong> / <strong>Ctrl+Y</strong> — Undo / Redo',
      [
        { text: 'Ctrl+Z', strong: true },
        { text: ' / ', strong: false },
        { text: 'Ctrl+Y', strong: true },
        { text: ' — Undo / Redo', strong: false },
      ],
    ],
    [
      'a <em>b</em> <img src=x onerror=alert(1)>',
      [{ text: 'a <em>b</em> <img src=x onerror=alert(1)>', strong: false }],
    ],
  ])('splits %s', (item, expected) => expect(helpSegments(item)).toEqual(expected));

  it('every tip uses no markup but <strong>', () => {
    for (const { items } of HELP_SECTIONS)
      for (const item of items) expect(item.replace(/<\/?strong>/g, '')).not.toMatch(/[<>]/);
  });

  it('lists only Undo and Redo among the shortcuts', () => {
    expect(HELP_SECTIONS.at(-1)).toEqual({
      title: 'Keyboard Shortcuts',
      items: ['<strong>Ctrl+Z</strong> / <strong>Ctrl+Y</strong> — Undo / Redo'],
    });
  });
});
