import { describe, expect, it } from 'vitest';
import { adviceRequest, signatureText, tipsFromReply } from './advice';
import { analysesOf, block, fabric, measured, template, wallOf } from './test-support';

describe('adviceRequest', () => {
  it('lists its fields in order, with defaults for unmeasured and only used fabrics', () => {
    const wall = wallOf(
      [block(0, 0, ['b', 'a', 'b']), { ...block(0, 1, ['a']), templateId: 'nope' }, block(1, 0, [], 't2')],
      [template('t4', 4, 'Four'), template('t2', 2, 'Two')],
      { sashing: { enabled: true, widthInches: 2, fabricId: null, cornerFabricId: null } },
    );
    const fabrics = [fabric('a', 'Apple'), fabric('unused'), fabric('b', 'Berry')];
    const analyses = analysesOf(
      measured('a', {
        avgLightness: 0,
        avgSaturation: 30,
        avgHue: 200,
        isCool: true,
        valueCategory: 'dark',
        isBusy: true,
      }),
    );
    const request = adviceRequest(wall, fabrics, analyses, ['tip one']);
    expect(Object.keys(request)).toEqual([
      'wallRows',
      'wallCols',
      'layout',
      'blockCount',
      'fabricCount',
      'filledRegions',
      'totalRegions',
      'fabrics',
      'templateNames',
      'hasSashing',
      'hasBorder',
      'existingTips',
    ]);
    expect(request).toEqual({
      wallRows: 4,
      wallCols: 4,
      layout: 'straight',
      blockCount: 3,
      fabricCount: 2,
      filledRegions: 3,
      totalRegions: 6,
      fabrics: [
        {
          name: 'Apple',
          lightness: 0,
          saturation: 30,
          hue: 200,
          value: 'dark',
          temperature: 'cool',
          isBusy: true,
          usageCount: 2,
        },
        {
          name: 'Berry',
          lightness: 50,
          saturation: 0,
          hue: 0,
          value: 'medium',
          temperature: 'neutral',
          isBusy: false,
          usageCount: 2,
        },
      ],
      templateNames: ['Four', 'Unknown', 'Two'],
      hasSashing: true,
      hasBorder: false,
      existingTips: ['tip one'],
    });
  });
});

describe('signatureText', () => {
  const base = wallOf([block(0, 0, ['a'])]);
  const sig = (w = base) => signatureText(w, [fabric('a')]);
  it.each([
    ['size', { ...base, rows: 5 }, true],
    ['layout', { ...base, layout: 'brick' as const }, true],
    [
      'templates',
      {
        ...base,
        blocks: [...base.blocks, block(1, 1, [], 't2')],
        customTemplates: [template('t4', 4), template('t2', 2)],
      },
      true,
    ],
    ['use counts', { ...base, blocks: [block(0, 0, ['a', 'a'])] }, true],
    [
      'another block of a template on the wall, without fabric',
      { ...base, blocks: [...base.blocks, block(1, 1, [])] },
      false,
    ],
  ])('changes with the %s: %s', (_, wall, changes) => {
    expect(sig(wall) !== sig()).toBe(changes);
  });
});

describe('tipsFromReply', () => {
  it('maps ids, categories, severity and the six action types', () => {
    const tips = tipsFromReply(
      {
        tips: [
          { message: 'Rotate', action: { type: 'rotate-alternates' } },
          { message: 'Border', category: 'balance', action: { type: 'try-border', label: 'Add a border' } },
          { message: 'Odd', action: { type: 'paint-it-black', label: 'Go' } },
        ],
      },
      1234,
    );
    expect(tips).toEqual([
      {
        id: 'ai-0-1234',
        message: 'Rotate',
        category: 'technique',
        severity: 'tip',
        action: { type: 'rotate-alternates', label: 'rotate alternates' },
      },
      {
        id: 'ai-1-1234',
        message: 'Border',
        category: 'balance',
        severity: 'tip',
        action: { type: 'try-border', label: 'Add a border' },
      },
      { id: 'ai-2-1234', message: 'Odd', category: 'technique', severity: 'tip' },
    ]);
  });

  it.each([null, undefined, {}, { tips: 'no' }, 'text'])('reads %j as no tips', (reply) => {
    expect(tipsFromReply(reply, 1)).toEqual([]);
  });

  it('coerces fields to text and caps their length and the tip count', () => {
    const long = 'x'.repeat(900);
    const tips = tipsFromReply(
      {
        tips: [
          { message: long, category: 'c'.repeat(80), action: { type: 'fill-empty', label: 'l'.repeat(80) } },
          { message: 42, category: { html: '<b>' } },
          { message: '<img src=x onerror=alert(1)>' },
          ...Array.from({ length: 20 }, () => ({ message: 'more' })),
        ],
      },
      7,
    );
    expect(tips).toHaveLength(10);
    expect(tips[0].message).toHaveLength(500);
    expect(tips[0].category).toHaveLength(40);
    expect(tips[0].action?.label).toHaveLength(40);
    expect(tips[1]).toMatchObject({ message: '42', category: '' });
    expect(tips[2].message).toBe('<img src=x onerror=alert(1)>');
  });
});
