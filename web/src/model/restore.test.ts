import { describe, expect, it } from 'vitest';
import { restoreFabrics, restoreProjectState, restoreWall } from './restore';
import { block, wallWith } from './test-support';

const good = () =>
  wallWith(
    [
      block('b1', 0, 0, {
        rotation: 90,
        flipH: true,
        fabricAssignments: [{ regionId: 'r', fabricId: 'f', rotation: 45, scale: 1 }],
      }),
    ],
    3,
    3,
    {
      sashing: { enabled: true, widthInches: 2, fabricId: null, cornerFabricId: null },
      customTemplates: [
        {
          id: 'c',
          name: 'C',
          category: '4-patch',
          gridSize: 2,
          defaultSizeInches: 12,
          viewBox: '0 0 300 300',
          regions: [
            { id: 'a', name: 'A', path: 'M 0 0 H 300 V 150 Z', defaultColor: '#7eb8d0' },
            { id: 'b', name: 'B', path: 'M 0 150 H 300 V 300 Z' },
          ],
        },
      ],
      applique: [
        {
          id: 'p',
          shapeId: 's',
          svgPath: 'LETTER:A',
          name: 'A',
          fabricId: null,
          x: 1,
          y: 1,
          width: 5,
          height: 5,
          rotation: 0,
          zIndex: 1,
        },
      ],
    },
  );

/** The good wall with its custom template (or appliqué piece) changed by a patch. */
const withTemplate = (patch: Record<string, unknown>) => {
  const wall = good();
  return { ...wall, customTemplates: [{ ...wall.customTemplates?.[0], ...patch }] };
};
const withPiece = (patch: Record<string, unknown>) => {
  const wall = good();
  return { ...wall, applique: [{ ...wall.applique?.[0], ...patch }] };
};

describe('restoreWall', () => {
  it('hands back a wall that passes as it came, unknown fields and all', () => {
    const wall = { ...good(), futureField: { kept: true } };
    const result = restoreWall(wall);
    expect(result).toEqual({ ok: true, value: wall });
    expect(result.ok && result.value).toBe(wall);
  });

  it.each([
    ['not a record', 'x', 'wall is not a record'],
    ['rows of 0', { ...good(), rows: 0 }, 'wall.rows must be a whole number from 1 to 200'],
    ['cols of 201', { ...good(), cols: 201 }, 'wall.cols'],
    ['fractional rows', { ...good(), rows: 2.5 }, 'wall.rows'],
    ['rows as text', { ...good(), rows: '4' }, 'wall.rows'],
    ['no block list', { ...good(), blocks: undefined }, 'wall.blocks must be a list'],
    ['blocks as a record', { ...good(), blocks: {} }, 'wall.blocks must be a list'],
    [
      'a block without id',
      { ...good(), blocks: [{ templateId: 't', row: 0, col: 0, rotation: 0, fabricAssignments: [] }] },
      'wall.blocks[0].id',
    ],
    [
      'a block without template',
      { ...good(), blocks: [{ ...block('b', 0, 0), templateId: 3 }] },
      'wall.blocks[0].templateId',
    ],
    ['a negative row', { ...good(), blocks: [block('b', -1, 0)] }, 'wall.blocks[0].row'],
    [
      'a rotation of 45',
      { ...good(), blocks: [block('b', 0, 0, { rotation: 45 })] },
      'wall.blocks[0].rotation must be 0, 90, 180 or 270',
    ],
    [
      'assignments not a list',
      { ...good(), blocks: [{ ...block('b', 0, 0), fabricAssignments: null }] },
      'fabricAssignments must be a list',
    ],
    [
      'an assignment without fabric',
      { ...good(), blocks: [block('b', 0, 0, { fabricAssignments: [{ regionId: 'r' } as never] })] },
      'fabricAssignments[0].fabricId',
    ],
    ['an unknown layout', { ...good(), layout: 'diagonal' }, 'wall.layout'],
    ['applique not a list', { ...good(), applique: {} }, 'wall.applique must be a list'],
    [
      'a custom template without regions',
      { ...good(), customTemplates: [{ id: 'c' }] },
      'wall.customTemplates[0].regions',
    ],
    ['a null setting fabric of the wrong type', { ...good(), settingFabricId: 7 }, 'wall.settingFabricId'],
    ['a null region', withTemplate({ regions: [null] }), 'wall.customTemplates[0].regions[0] is not a record'],
    ['a region without id', withTemplate({ regions: [{ name: 'R', path: 'M0 0' }] }), 'regions[0].id must be text'],
    ['a region without path', withTemplate({ regions: [{ id: 'r', name: 'R' }] }), 'regions[0].path must be text'],
    ['a region path as a number', withTemplate({ regions: [{ id: 'r', path: 5 }] }), 'regions[0].path'],
    ['a region name as a record', withTemplate({ regions: [{ id: 'r', path: 'M0 0', name: {} }] }), 'regions[0].name'],
    [
      'a region colour as a number',
      withTemplate({ regions: [{ id: 'r', path: 'M0 0', defaultColor: 1 }] }),
      'defaultColor',
    ],
    ['regions as a record', withTemplate({ regions: { 0: {} } }), 'wall.customTemplates[0].regions must be a list'],
    ['a view box as a list', withTemplate({ viewBox: [0, 0, 9, 9] }), 'wall.customTemplates[0].viewBox must be text'],
    ['no view box', withTemplate({ viewBox: undefined }), 'wall.customTemplates[0].viewBox'],
    ['a null template', { ...good(), customTemplates: [null] }, 'wall.customTemplates[0] is not a record'],
    [
      'a null assignment',
      { ...good(), blocks: [block('b', 0, 0, { fabricAssignments: [null as never] })] },
      'wall.blocks[0].fabricAssignments[0] is not a record',
    ],
    ['a piece with x as text', withPiece({ x: '5' }), 'wall.applique[0].x must be a number'],
    ['a piece without y', withPiece({ y: undefined }), 'wall.applique[0].y'],
    ['a piece with an endless width', withPiece({ width: Number.POSITIVE_INFINITY }), 'wall.applique[0].width'],
    ['a piece without a path', withPiece({ svgPath: null }), 'wall.applique[0].svgPath'],
    ['a null piece', { ...good(), applique: [null] }, 'wall.applique[0] is not a record'],
    ['a piece without a shape id', withPiece({ shapeId: undefined }), 'wall.applique[0].shapeId must be text'],
    ['a piece with a name as a number', withPiece({ name: 7 }), 'wall.applique[0].name must be text'],
    ['a piece with a fabric as a record', withPiece({ fabricId: {} }), 'wall.applique[0].fabricId'],
    ['a piece without a fabric entry', withPiece({ fabricId: undefined }), 'wall.applique[0].fabricId'],
    ['a piece with a turn as text', withPiece({ rotation: '90' }), 'wall.applique[0].rotation must be a number'],
    ['a piece with no stacking place', withPiece({ zIndex: Number.NaN }), 'wall.applique[0].zIndex must be a number'],
    ['a piece with an id as a number', withPiece({ id: 3 }), 'wall.applique[0].id must be text'],
    [
      'a sashing width as text',
      { ...good(), sashing: { enabled: true, widthInches: '2' } },
      'wall.sashing.widthInches',
    ],
    [
      'a border fabric as a number',
      { ...good(), border: { enabled: true, widthInches: 3, fabricId: 4 } },
      'wall.border.fabricId',
    ],
    [
      'an inner border as a number',
      { ...good(), border: { enabled: true, widthInches: 3, fabricId: null, innerBorder: 2 } },
      'wall.border.innerBorder must be a record',
    ],
    [
      'an inner border width as text',
      { ...good(), border: { enabled: true, widthInches: 3, fabricId: null, innerBorder: { widthInches: 'x' } } },
      'wall.border.innerBorder.widthInches',
    ],
  ])('refuses %s with a reason', (_name, raw, reason) => {
    const result = restoreWall(raw);
    expect(result.ok).toBe(false);
    expect(!result.ok && result.reason).toContain(reason);
  });
});

describe('restoreFabrics and restoreProjectState', () => {
  it('takes fabric records and stored fabric records, giving the latter an empty image', () => {
    const full = [{ id: 'f', name: 'F', imageUrl: 'data:x', tags: ['a'], cropRect: { x: 1 } }];
    expect(restoreFabrics(full)).toEqual({ ok: true, value: full });
    expect(restoreFabrics([{ id: 'm', name: 'M', color: 'red' }])).toEqual({
      ok: true,
      value: [{ id: 'm', name: 'M', color: 'red', imageUrl: '' }],
    });
  });

  it.each([
    [{}, 'fabrics must be a list'],
    [[{ id: 1, name: 'x' }], 'fabrics[0].id'],
    [[{ id: 'f', name: 'x', tags: 'red' }], 'fabrics[0].tags'],
  ])('refuses bad fabric lists', (raw, reason) => {
    const result = restoreFabrics(raw);
    expect(!result.ok && result.reason).toContain(reason);
  });

  it('gives the pair when both pass and the first reason otherwise', () => {
    const wall = good();
    expect(restoreProjectState({ wall, fabrics: [] })).toEqual({ ok: true, value: { wall, fabrics: [] } });
    expect(restoreProjectState({ wall: { ...wall, rows: -1 }, fabrics: 'x' })).toMatchObject({
      ok: false,
      reason: expect.stringContaining('wall.rows'),
    });
    expect(restoreProjectState({ wall, fabrics: 'x' })).toMatchObject({
      ok: false,
      reason: expect.stringContaining('fabrics'),
    });
  });
});
