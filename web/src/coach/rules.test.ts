import { describe, expect, it } from 'vitest';
import type { FabricAnalysis } from '../model';
import { coachCounts } from './counts';
import { blendingPairs, hueSpan, localTips } from './rules';
import { analysesOf, block, fabric, measured, template, wallOf } from './test-support';

const ids = (tips: { id: string }[]) => tips.map((t) => t.id);
const tipFor = (tips: { id: string; message: string }[], id: string) => tips.find((t) => t.id === id);

describe('localTips', () => {
  it('gives nothing while off, on an empty wall, or with no measured used fabric', () => {
    const wall = wallOf([block(0, 0, ['a'])]);
    const analyses = analysesOf(measured('a'));
    expect(localTips(wall, [fabric('a')], analyses, false)).toEqual([]);
    expect(localTips(wallOf([]), [fabric('a')], analyses, true)).toEqual([]);
    expect(localTips(wallOf([block(0, 0, [])]), [fabric('a')], analyses, true)).toEqual([]);
    expect(localTips(wall, [fabric('a')], analysesOf(measured('b')), true)).toEqual([]);
  });

  it.each<[string, FabricAnalysis['valueCategory'][], string | null]>([
    ['two mediums', ['medium', 'medium'], 'value-all-medium'],
    ['light and medium', ['light', 'medium'], 'value-no-darks'],
    ['dark and medium', ['dark', 'medium'], 'value-no-lights'],
    ['light and dark, no medium', ['light', 'dark'], null],
    ['lights only', ['light', 'light'], null],
    ['darks only', ['dark', 'dark'], null],
    ['one medium only', ['medium'], null],
  ])('value rules: %s', (_, values, expected) => {
    const fabricIds = values.map((_, i) => `f${i}`);
    // Blocks far apart, so no neighbour rule joins in.
    const wall = wallOf([block(0, 0, fabricIds)]);
    const analyses = analysesOf(...values.map((v, i) => measured(`f${i}`, { valueCategory: v })));
    const value = ids(
      localTips(
        wall,
        fabricIds.map((id) => fabric(id)),
        analyses,
        true,
      ),
    ).filter((id) => id.startsWith('value-'));
    expect(value).toEqual(expected ? [expected] : []);
  });

  it.each([
    [40, 51, 1],
    [40, 52, 0],
    [52, 40, 0],
  ])('neighbours of lightness %i and %i: %i blending pairs', (l1, l2, pairs) => {
    const blocks = [block(0, 0, ['a']), block(0, 1, ['b'])];
    const analyses = analysesOf(measured('a', { avgLightness: l1 }), measured('b', { avgLightness: l2 }));
    expect(blendingPairs(blocks, analyses)).toBe(pairs);
  });

  it('counts each row and column pair once, skipping same, missing and unmeasured fabrics', () => {
    const a = measured('a', { avgLightness: 40 });
    const b = measured('b', { avgLightness: 45 });
    const blocks = [
      block(0, 0, ['a']),
      block(0, 1, ['b']), // pair with (0,0)
      block(1, 0, ['b']), // pair with (0,0)
      block(1, 1, ['b']), // same fabric as both neighbours: skipped
      block(0, 2, ['x']), // unmeasured
      block(2, 0, []), // no fabric
    ];
    expect(blendingPairs(blocks, analysesOf(a, b))).toBe(2);
    const tips = localTips(wallOf(blocks), [fabric('a'), fabric('b')], analysesOf(a, b), true);
    const tip = tipFor(tips, 'adjacent-contrast');
    expect(tip?.message).toBe(
      '2 neighboring blocks may blend together. Try placing a lighter or darker fabric between them for definition.',
    );
    expect(tips.find((t) => t.id === 'adjacent-contrast')?.action).toEqual({
      label: 'Shuffle for contrast',
      type: 'shuffle-contrast',
    });
  });

  it('one blending pair reads in the singular', () => {
    const blocks = [block(0, 0, ['a']), block(0, 1, ['b'])];
    const analyses = analysesOf(measured('a'), measured('b'));
    const tip = tipFor(localTips(wallOf(blocks), [], analyses, true), 'adjacent-contrast');
    expect(tip?.message.startsWith('1 neighboring block may')).toBe(true);
  });

  it.each<[string, Partial<FabricAnalysis>[], string[]]>([
    ['all warm', [{ isWarm: true }, { isWarm: true }, {}], ['temp-all-warm']],
    ['all cool', [{ isCool: true }, {}, {}], ['temp-all-cool']],
    ['warm and cool', [{ isWarm: true }, { isCool: true }, {}], []],
    ['only two measured', [{ isWarm: true }, { isWarm: true }], []],
    ['three busy', [{ isBusy: true }, { isBusy: true }, { isBusy: true }], ['all-busy-prints']],
    ['two of three busy', [{ isBusy: true }, { isBusy: true }, {}], []],
  ])('temperature and busy rules: %s', (_, overs, expected) => {
    const fabricIds = overs.map((_, i) => `f${i}`);
    const analyses = analysesOf(...overs.map((o, i) => measured(`f${i}`, { valueCategory: 'light', ...o })));
    const got = ids(localTips(wallOf([block(0, 0, fabricIds)]), [], analyses, true)).filter(
      (id) => id.startsWith('temp-') || id === 'all-busy-prints',
    );
    expect(got).toEqual(expected);
  });

  it.each<[string, number[], number | null]>([
    ['7, 2 and 1', [7, 2, 1], 70],
    ['9 and 1 (two fabrics)', [9, 1], null],
    ['6, 2 and 2 (60 per cent)', [6, 2, 2], null],
  ])('dominant fabric with uses %s', (_, uses, percent) => {
    const fabricIds = uses.flatMap((n, i) => Array.from({ length: n }, () => `f${i}`));
    const blocks = [block(0, 0, fabricIds, 't10')];
    const wall = wallOf(blocks, [template('t10', 10)]);
    const tips = localTips(wall, [fabric('f0', 'Rose')], analysesOf(measured('f0')), true);
    const tip = tips.find((t) => t.id === 'dominant-fabric');
    if (percent === null) expect(tip).toBeUndefined();
    else {
      expect(tip?.message).toBe(
        `"Rose" appears in ${percent}% of filled regions. For more movement, try mixing in your other fabrics.`,
      );
      expect(tip?.action).toEqual({ label: 'Mix it up', type: 'mix-dominant', data: { dominantFabricId: 'f0' } });
    }
  });

  it('names the dominant fabric "One fabric" when it is not in the list', () => {
    const heavy = wallOf([block(0, 0, ['z', 'z', 'z', 'z', 'a', 'c', 'z'], 't7')], [template('t7', 7)]);
    const tip = localTips(heavy, [], analysesOf(measured('a')), true).find((t) => t.id === 'dominant-fabric');
    expect(tip?.message.startsWith('"One fabric" appears in 71%')).toBe(true);
  });

  it.each<[string, number, number, string | null]>([
    [
      '30 of 40 filled',
      40,
      30,
      '10 regions still need fabric (25% of your quilt). The gray areas will show in the final design.',
    ],
    [
      '3 of 4 filled',
      4,
      3,
      '1 region still need fabric (25% of your quilt). The gray areas will show in the final design.',
    ],
    ['32 of 40 filled (20 per cent)', 40, 32, null],
    ['none filled', 40, 0, null],
    ['all filled', 4, 4, null],
  ])('unfilled regions: %s', (_, total, filled, message) => {
    const blocks = Array.from({ length: total / 4 }, (_, i) =>
      block(
        i * 2,
        0,
        Array.from({ length: Math.max(0, Math.min(4, filled - i * 4)) }, () => 'a'),
      ),
    );
    const analyses = analysesOf(measured('a'));
    const tip = localTips(wallOf(blocks), [], analyses, true).find((t) => t.id === 'unfilled-regions');
    expect(tip?.message ?? null).toBe(message);
    if (message) expect(tip?.action).toEqual({ label: 'Auto-fill empty regions', type: 'fill-empty' });
  });

  it.each<[string, number[], boolean]>([
    ['10, 20 and 35', [10, 20, 35], true],
    ['350 and 10 across 0', [350, 10], true],
    ['0 and 180', [0, 180], false],
    ['0 and 30 (span 30)', [0, 30], false],
  ])('narrow palette: hues %s', (_, hues, narrow) => {
    const fabricIds = hues.map((_, i) => `f${i}`);
    const analyses = analysesOf(...hues.map((h, i) => measured(`f${i}`, { avgHue: h, avgSaturation: 40 })));
    const tips = localTips(wallOf([block(0, 0, fabricIds)]), [], analyses, true);
    const tip = tips.find((t) => t.id === 'narrow-palette');
    expect(Boolean(tip)).toBe(narrow);
    if (narrow)
      expect(tip?.message).toBe(
        'Your fabrics are all in the same color family. A contrasting color adds visual interest — quilters call this a "zinger."',
      );
  });

  it('leaves greys out of the hue span', () => {
    expect(hueSpan([10, 20, 35])).toBe(25);
    expect(hueSpan([350, 10])).toBe(20);
    const analyses = analysesOf(measured('a', { avgHue: 10, avgSaturation: 40 }), measured('b', { avgHue: 200 }));
    const tips = localTips(wallOf([block(0, 0, ['a', 'b'])]), [], analyses, true);
    expect(ids(tips)).not.toContain('narrow-palette');
  });

  it('runs the rules in their fixed order with their severities', () => {
    const a = measured('a', { avgLightness: 50, isWarm: true, isBusy: true, avgSaturation: 40, avgHue: 10 });
    const b = measured('b', { avgLightness: 55, isWarm: true, isBusy: true, avgSaturation: 40, avgHue: 20 });
    const c = measured('c', { avgLightness: 52, isWarm: true, isBusy: true, avgSaturation: 40, avgHue: 15 });
    const blocks = [block(0, 0, ['a', 'a', 'a', 'a']), block(0, 1, ['b', 'c']), block(1, 0, ['a'])];
    const tips = localTips(wallOf(blocks), [], analysesOf(a, b, c), true);
    expect(tips.map((t) => [t.id, t.category, t.severity])).toEqual([
      ['value-all-medium', 'value', 'suggestion'],
      ['adjacent-contrast', 'value', 'heads-up'],
      ['temp-all-warm', 'color', 'tip'],
      ['all-busy-prints', 'technique', 'suggestion'],
      ['dominant-fabric', 'balance', 'tip'],
      ['unfilled-regions', 'technique', 'heads-up'],
      ['narrow-palette', 'color', 'suggestion'],
    ]);
  });
});

describe('coachCounts', () => {
  it('counts only regions that exist, once each, and leaves blocks without a template out', () => {
    const blocks = [
      block(0, 0, ['a', 'b']), // r0, r1 of 4
      { ...block(0, 1, ['a']), fabricAssignments: [{ regionId: 'gone', fabricId: 'a', rotation: 0, scale: 1 }] },
      { ...block(1, 0, ['a', 'a']), templateId: 'missing' },
      {
        ...block(1, 1, ['c']),
        fabricAssignments: [0, 1].map(() => ({ regionId: 'r0', fabricId: 'c', rotation: 0, scale: 1 })),
      },
    ];
    const counts = coachCounts(wallOf(blocks));
    expect(counts.total).toBe(12);
    expect(counts.filled).toBe(3);
    expect(counts.assignments).toBe(7);
    expect(counts.usedIds).toEqual(['a', 'b', 'c']);
    expect(counts.templateNames).toEqual(['t4', 'Unknown']);
  });
});
