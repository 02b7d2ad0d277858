import { describe, expect, it } from 'vitest';
import { findTemplate } from '../../catalogue';
import type { BlockTemplate } from '../../model';
import { autoCompleteColors, autoCompleteCounts, quiltToneHsl } from './auto-complete';
import { chipHexToHsl, chipHslToHex, chipTextColor, COLOR_FAMILIES, NEUTRAL_TONES } from './color-chips';
import { applyAutoComplete, coloredTemplate, matchingTemplates } from './color-workshop';

const chip = (label: string) => {
  for (const f of COLOR_FAMILIES) {
    const c = f.chips.find((x) => x.label === label);
    if (c) return c;
  }
  throw new Error(label);
};

describe('the chips', () => {
  it('are ten families of 45, 450 in all, labelled by prefix', () => {
    expect(COLOR_FAMILIES.map((f) => f.name)).toEqual([
      'Red',
      'Orange',
      'Yellow',
      'Green',
      'Teal',
      'Blue',
      'Purple',
      'Pink',
      'Brown',
      'Neutral',
    ]);
    expect(COLOR_FAMILIES.flatMap((f) => f.chips)).toHaveLength(450);
    expect(COLOR_FAMILIES[0].chips.map((c) => c.label).slice(38)).toEqual([
      'RED-39',
      'RED-40',
      'RED-M1',
      'RED-M2',
      'RED-M3',
      'RED-M4',
      'RED-M5',
    ]);
    for (const c of COLOR_FAMILIES.flatMap((f) => f.chips)) expect(c.hex).toMatch(/^#[0-9a-f]{6}$/);
  });

  it.each([
    ['RED-01', '#561010'],
    ['RED-40', '#f3bebe'],
    ['RED-M1', '#6b4747'],
    ['BLU-16', '#114bbe'],
  ])('%s is %s', (label, hex) => {
    expect(chip(label).hex).toBe(hex);
  });

  it.each([
    ['#f3bebe', '#222'],
    ['#561010', '#fff'],
    ['#ffffff', '#222'],
    ['#000000', '#fff'],
  ])('text on %s is %s', (hex, want) => {
    expect(chipTextColor(hex)).toBe(want);
  });

  it.each([
    [0, 100, 50, '#ff0000'],
    [120, 100, 25, '#008000'],
    [240, 100, 50, '#0000ff'],
    [0, 0, 100, '#ffffff'],
    [-30, 100, 50, '#ff0080'],
  ])('chipHslToHex(%f, %f, %f) is %s', (h, s, l, hex) => {
    expect(chipHslToHex(h, s, l)).toBe(hex);
  });

  it('chipHexToHsl takes chips back to their colours', () => {
    const { h, s, l } = chipHexToHsl('#114bbe');
    expect(chipHslToHex(h, s, l)).toBe('#114bbe');
    expect(h).toBeCloseTo(220, 0);
    expect(chipHexToHsl('#808080')).toEqual({ h: 0, s: 0, l: expect.closeTo(50.2, 1) });
  });
});

describe('autoCompleteColors', () => {
  it.each([
    [1, 'bold', [1, 1, 0]],
    [1, 'subtle', [1, 0, 1]],
    [4, 'bold', [2, 1, 1]],
    [4, 'subtle', [1, 1, 2]],
    [6, 'bold', [4, 2, 0]],
    [2, 'bold', [1, 1, 0]],
    [10, 'subtle', [3, 1, 6]],
  ] as const)('n = %i, %s: dominant, accents, neutrals %o', (n, mode, [d, a, nn]) => {
    expect(autoCompleteCounts(n, mode)).toEqual({ dominant: d, accents: a, neutrals: nn });
  });

  it('n = 1 gives the one dominant colour in both modes', () => {
    const bold = autoCompleteColors(['#114bbe'], 1, 'bold');
    expect(bold).toHaveLength(1);
    expect(autoCompleteColors(['#114bbe'], 1, 'subtle')).toEqual(bold);
  });

  it.each([
    ['bold', ['#1a4d7f', '#c98a43', '#e9e6e2', '#9ab3e5']],
    ['subtle', ['#3586d6', '#c98a43', '#e9e6e2', '#ddd9d4']],
  ] as const)('BLU-16 with four targets in %s', (mode, want) => {
    expect(autoCompleteColors(['#114bbe'], 4, mode)).toEqual(want);
  });

  it('takes the circular mean of the hues (350 and 10 average to red, not cyan)', () => {
    const [first] = autoCompleteColors([chipHslToHex(350, 60, 50), chipHslToHex(10, 60, 50)], 1, 'bold');
    const { h } = chipHexToHsl(first);
    expect(h < 30 || h > 330).toBe(true);
  });

  it('neutrals follow the neutral tones in order', () => {
    const out = autoCompleteColors(['#114bbe'], 10, 'subtle');
    const t = NEUTRAL_TONES[0];
    expect(out[2]).toBe(chipHslToHex(t.h, t.s, t.l));
  });
});

describe('quiltToneHsl', () => {
  it.each([
    // A red base's h - 10 is 350: it moves away from red to 345, as 10 moves to 15.
    [-10, 80, 40, { h: 345, s: 33.75, l: 40 }],
    [350, 80, 40, { h: 345, s: 33.75, l: 40 }],
    [10, 80, 40, { h: 15, s: 33.75, l: 40 }],
    [370, 80, 40, { h: 15, s: 33.75, l: 40 }],
    [120, 80, 40, { h: 135, s: 30, l: 40 }],
    [220, 10, 40, { h: 220, s: 15, l: 40 }],
    [220, 60, 40, { h: 220, s: 45, l: 40 }],
  ])('quiltToneHsl(%f, %f, %f)', (h, s, l, want) => {
    expect(quiltToneHsl(h, s, l)).toEqual(want);
  });

  it('a red base fills with colours moved away from pure red', () => {
    const out = autoCompleteColors([chip('RED-20').hex], 3, 'bold');
    const hues = out.slice(0, 1).map((hex) => chipHexToHsl(hex).h);
    // Dominant 0 is the base hue less 10: 350, moved to 345 rather than toward 355.
    expect(hues[0]).toBeGreaterThan(340);
    expect(hues[0]).toBeLessThan(349);
  });
});

describe('the workshop', () => {
  const template: BlockTemplate = {
    id: 't',
    name: 'Five',
    category: 'foundation',
    gridSize: 1,
    defaultSizeInches: 12,
    viewBox: '0 0 300 300',
    regions: ['a', 'b', 'c', 'd', 'e'].map((id) => ({ id, name: id.toUpperCase(), path: 'M 0 0 H 10 V 10 Z' })),
  };

  it('Auto Complete fills the others in region order and can run again', () => {
    const blue = chip('BLU-16');
    const once = applyAutoComplete(template, { c: blue }, new Set(['c']), 'bold');
    expect(['a', 'b', 'd', 'e'].map((id) => [once[id].hex, once[id].label])).toEqual([
      ['#1a4d7f', 'AC-01'],
      ['#c98a43', 'AC-02'],
      ['#e9e6e2', 'AC-03'],
      ['#9ab3e5', 'AC-04'],
    ]);
    expect(once.c).toBe(blue);
    const twice = applyAutoComplete(template, once, new Set(['c']), 'subtle');
    expect(twice.e.hex).toBe('#ddd9d4');
  });

  it('changes nothing with everything painted by hand, or nothing painted', () => {
    const all = Object.fromEntries(template.regions.map((r) => [r.id, chip('RED-01')]));
    const painted = new Set(Object.keys(all));
    expect(applyAutoComplete(template, all, painted, 'bold')).toBe(all);
    const none = {};
    expect(applyAutoComplete(template, none, new Set(), 'bold')).toBe(none);
  });

  it('saves Solid Square painted RED-01', () => {
    const solid = findTemplate('solid-square', []);
    if (!solid) throw new Error('solid-square');
    const saved = coloredTemplate(solid, { fill: chip('RED-01') }, 7);
    expect(saved).toMatchObject({ id: 'color-7', name: 'Solid Square (Colored)', viewBox: solid.viewBox });
    expect(saved.regions[0]).toMatchObject({ name: 'Fill [RED-01]', defaultColor: '#561010' });
  });

  it('lists blocks whose name holds the search text', () => {
    const list = [template, { ...template, id: 'u', name: 'Ohio Star' }];
    expect(matchingTemplates(list, '  ')).toHaveLength(2);
    expect(matchingTemplates(list, 'STAR').map((t) => t.id)).toEqual(['u']);
  });
});
