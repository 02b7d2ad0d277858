import { describe, expect, it } from 'vitest';
import { createEmptyWall, type Fabric, type PlacedBlock, type Wall, type WallLayout } from '../model';
import { blockLabel, buildAssemblySteps, groupPhases, pressArrow } from './assembly';
import { assemblyGuideHtml } from './assembly-print';
import { escapeHtml, openPrintWindow, writeAndPrint, type PrintTarget } from './print-window';

const navy: Fabric = { id: 'navy', name: 'Navy', imageUrl: '' };
const gold: Fabric = { id: 'gold', name: 'Gold', imageUrl: '' };

function placed(row: number, col: number, templateId = 'custom-t'): PlacedBlock {
  return { id: `b${row}${col}`, templateId, row, col, rotation: 0, fabricAssignments: [] };
}

function wallOf(rows: number, cols: number, layout: WallLayout, extra: Partial<Wall> = {}): Wall {
  const blocks: PlacedBlock[] = [];
  for (let r = 0; r < rows; r++) for (let c = 0; c < cols; c++) blocks.push(placed(r, c));
  const custom = {
    id: 'custom-t',
    name: 'Star',
    category: '4-patch' as const,
    gridSize: 2,
    defaultSizeInches: 12,
    viewBox: '0 0 300 300',
    regions: [],
  };
  return { ...createEmptyWall(rows, cols), layout, blocks, customTemplates: [custom], ...extra };
}

const texts = (wall: Wall, fabrics: Fabric[] = []) => buildAssemblySteps(wall, fabrics).map((s) => s.text);

describe('labels and arrows', () => {
  it.each([
    [0, 0, 'A1'],
    [1, 2, 'B3'],
    [26, 0, '[1'],
  ])('blockLabel(%i, %i) is %s', (r, c, want) => expect(blockLabel(r, c)).toBe(want));
  it.each([
    [0, '→'],
    [1, '←'],
    [4, '→'],
  ])('pressArrow(%i) is %s', (n, want) => expect(pressArrow(n)).toBe(want));
});

describe('buildAssemblySteps', () => {
  it('2 x 2 straight: two row pairs pressed opposite ways, one join', () => {
    expect(texts(wallOf(2, 2, 'straight'))).toEqual([
      'Row 1: Sew A1 (Star) to A2 (Star), press seam →',
      'Row 2: Sew B1 (Star) to B2 (Star), press seam ←',
      'Sew Row 1 to Row 2, press seam ↓',
    ]);
  });

  it('3-row brick: the offset follows row 2 only', () => {
    const t = texts(wallOf(3, 2, 'brick'));
    expect(t.filter((s) => s.includes('Offset'))).toEqual(['Row 2: Offset row by half a block width (brick layout)']);
    expect(t.indexOf('Row 2: Offset row by half a block width (brick layout)')).toBe(2);
    expect(t.slice(-2)).toEqual(['Sew Row 1 to Row 2, press seam ↓', 'Sew Row 2 to Row 3, press seam ↑']);
  });

  it('2 x 2 on-point: seven steps, the counter runs on across diagonals', () => {
    const steps = buildAssemblySteps(wallOf(2, 2, 'on-point'), []);
    expect(steps.map((s) => [s.phase, s.text])).toEqual([
      [1, 'Diagonal 1: Single block A1 (Star)'],
      [1, 'Diagonal 2: Sew A2 (Star) to B1 (Star), press seam ←'],
      [1, 'Diagonal 3: Single block B2 (Star)'],
      [2, 'Sew side setting triangles to the ends of each diagonal row to square up edges'],
      [3, 'Sew Diagonal 1 to Diagonal 2, press seam ↓'],
      [3, 'Sew Diagonal 2 to Diagonal 3, press seam ↓'],
      [3, 'Sew corner triangles to the four corners, trim and square up'],
    ]);
  });

  it('empty cells are listed and a one-column wall has single-block rows', () => {
    const wall = { ...wallOf(2, 1, 'straight'), blocks: [placed(0, 0, 'missing')] };
    expect(texts(wall)).toEqual([
      'Row 1: Single block A1',
      'Row 2: Single block (empty B1)',
      'Sew Row 1 to Row 2, press seam ↓',
    ]);
  });

  it.each([
    ['with a sashing fabric', 'navy', ' — add sashing strip [Navy] between blocks'],
    ['without a sashing fabric', null, ' — add sashing strip between blocks'],
    ['with a fabric no longer in the design', 'gone', ' — add sashing strip between blocks'],
  ])('sashing %s', (_, fabricId, tail) => {
    const wall = wallOf(2, 2, 'straight', {
      sashing: { enabled: true, widthInches: 2, fabricId, cornerFabricId: null },
    });
    const t = texts(wall, [navy]);
    expect(t[0]).toBe(`Row 1: Sew A1 (Star) to A2 (Star), press seam →${tail}`);
    expect(t).toContain('Assemble sashing row between Row 1 and Row 2: 2 sashing strips');
    expect(t).toContain('Sew Row 1 to Row 2, press seam ↓ (with sashing row in between)');
  });

  it('cornerstones name their fabric; on-point sashing is bracketed', () => {
    const sashing = { enabled: true, widthInches: 2, fabricId: 'navy', cornerFabricId: 'gold' };
    expect(texts(wallOf(2, 3, 'straight', { sashing }), [navy, gold])).toContain(
      'Assemble sashing row between Row 1 and Row 2: 3 sashing strips with 2 cornerstones [Gold]',
    );
    expect(texts(wallOf(2, 2, 'on-point', { sashing }), [navy, gold])[1]).toBe(
      'Diagonal 2: Sew A2 (Star) to B1 (Star), press seam ← (add sashing strip [Navy] between blocks)',
    );
  });

  it.each([
    [
      'no fabric',
      { enabled: true, widthInches: 3, fabricId: null },
      'straight',
      3,
      ['Sew outer border strips (3" wide) to all four sides — sides first, then top and bottom'],
    ],
    [
      'Navy',
      { enabled: true, widthInches: 3, fabricId: 'navy' },
      'straight',
      3,
      ['Sew outer border strips (3" wide, Navy) to all four sides — sides first, then top and bottom'],
    ],
    [
      'inner and outer on-point',
      { enabled: true, widthInches: 4, fabricId: null, innerBorder: { widthInches: 1.5, fabricId: 'gold' } },
      'on-point',
      4,
      [
        'Sew inner border strips (1.5" wide, Gold) to all four sides — sides first, then top and bottom',
        'Sew outer border strips (4" wide) to all four sides — sides first, then top and bottom',
      ],
    ],
  ] as const)('border: %s', (_, border, layout, phase, want) => {
    const steps = buildAssemblySteps(wallOf(2, 2, layout, { border }), [navy, gold]).filter(
      (s) => s.phaseLabel === 'Add Borders',
    );
    expect(steps.map((s) => s.text)).toEqual([...want, 'Press border seams outward, trim and square corners']);
    expect(steps.every((s) => s.phase === phase)).toBe(true);
  });

  it('a disabled border adds nothing', () => {
    const border = { enabled: false, widthInches: 3, fabricId: null };
    expect(texts(wallOf(2, 2, 'straight', { border }))).toHaveLength(3);
  });

  it('a 300-row wall still lists every step', () => {
    const wall = { ...createEmptyWall(300, 1) };
    expect(texts(wall)).toHaveLength(300 + 299);
  });
});

describe('the printed guide', () => {
  it('numbers steps across phases and escapes every value', () => {
    const wall = wallOf(2, 2, 'straight', {
      border: { enabled: true, widthInches: 3, fabricId: 'evil' },
      sashing: { enabled: true, widthInches: 2, fabricId: 'evil', cornerFabricId: null },
    });
    const evil: Fabric = { id: 'evil', name: '<b>"Tom & Jerry"</b>', imageUrl: '' };
    const steps = buildAssemblySteps(wall, [evil]);
    const html = assemblyGuideHtml(wall, steps);
    expect(html).not.toContain('<b>');
    expect(html).toContain('[&lt;b&gt;&quot;Tom &amp; Jerry&quot;&lt;/b&gt;]');
    const starts = [...html.matchAll(/<ol start="(\d+)">/g)].map((m) => Number(m[1]));
    const phases = groupPhases(steps);
    expect(starts).toEqual([1, 1 + phases[0].steps.length, 1 + phases[0].steps.length + phases[1].steps.length]);
    expect(html).toContain('24" &times; 24" &bull; 2 rows &times; 2 cols &bull; Straight layout &bull; 4 blocks');
    expect(html).toContain('<title>Assembly Guide — Tessaline</title>');
    expect(html).not.toContain('<script');
  });

  it.each([
    ['&<>"', '&amp;&lt;&gt;&quot;'],
    ['&amp;', '&amp;amp;'],
    [12, '12'],
  ])('escapeHtml(%s)', (raw, want) => expect(escapeHtml(raw)).toBe(want));

  it('writes, closes and prints the window opened at the click; no window prints nothing', () => {
    const calls: string[] = [];
    const target: PrintTarget = {
      document: {
        open: () => calls.push('open'),
        write: (h) => calls.push(`write ${h}`),
        close: () => calls.push('close'),
      },
      print: () => calls.push('print'),
    };
    const w = openPrintWindow((url, name) => {
      calls.push(`window ${url}|${name}`);
      return target;
    });
    expect(w).toBe(target);
    writeAndPrint(target, '<p>x</p>');
    expect(calls).toEqual(['window |_blank', 'open', 'write <p>x</p>', 'close', 'print']);
    expect(openPrintWindow(() => null)).toBeNull();
    expect(
      openPrintWindow(() => {
        throw new Error('blocked');
      }),
    ).toBeNull();
  });
});
