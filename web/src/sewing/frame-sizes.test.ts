// The finished top and everything worked out from it, for designs with and without sashing and
// borders. Every expected figure is worked out by hand in the comments, not by the code.
import { describe, expect, it } from 'vitest';
import type { Wall } from '../model';
import { computeBacking, computeBinding } from './backing-binding';
import { buildCutList, groupCutList } from './cut-list';
import { backingAndBinding } from './export/backing';
import { figure, finishedLine, finishedSize } from './finished-size';
import { withFrameGroups } from './frame-groups';
import { frameCuts } from './strip-cuts';
import { computeYardage, formatEighths, formatYardsRoundedUp } from './yardage';
import { FABRICS, border, filled, sashing, wall } from './test-support';

interface Case {
  name: string;
  wall: Wall;
  /** Finished width and height, and the second line the views add (null: none). */
  finished: [number, number, string | null];
  /** Cut view: group, shape, size, count, block pieces first. */
  cuts: [string, string, string, number][];
  /** Cut list backing (overhang 4, 44", auto): size, direction, panels, yards, alternative. */
  backing: [string, string, number, string, string | null];
  /** Straight 2.5" binding on 44": perimeter, strips, yards. */
  binding: [number, number, string];
  /** PDF: backing size, panels, yards; binding strips, yards. */
  pdf: [number, number, number, string, number, string];
  yardage: [string, number][];
}

const CASES: Case[] = [
  {
    // The wizard's queen: 8 rows x 6 columns of 12", 2" sashing, 1.5" inner border, 4" border.
    // Centre 6*12 + 5*2 = 82 by 8*12 + 7*2 = 110; plus 2*(1.5 + 4) = 11: 93 x 121.
    name: 'the issue design: sashing, cornerstones, inner border and border',
    wall: wall({
      rows: 8,
      cols: 6,
      sashing: sashing(2, 'Sashing', 'Corners'),
      border: border(4, 'Border', [1.5, 'Inner']),
    }),
    finished: [93, 121, '93" x 121" with sashing and borders'],
    cuts: [
      // 8*5 + 7*6 = 82 pieces of 2 1/2 x 12 1/2, three to a 44" strip: 28 strips.
      ['Sashing', 'Sashing strips', '2 1/2" x 44"', 28],
      ['Sashing', 'Sashing', '2 1/2" x 12 1/2" (+ seam)', 82],
      // 7*5 = 35 cornerstones, 17 to a strip: 3 strips.
      ['Corners', 'Cornerstone strips', '2 1/2" x 44"', 3],
      ['Corners', 'Cornerstone', '2 1/2" square (+ seam)', 35],
      // Sides 110 + 1/2, top and bottom 82 + 3 + 1/2: 2*110.5 + 2*85.5 = 392, / 44 = 8.9: 9 strips.
      ['Inner', 'Inner border strips', '2" x 44"', 9],
      ['Inner', 'Inner border, sides', '2" x 110 1/2" (join strips)', 2],
      ['Inner', 'Inner border, top and bottom', '2" x 85 1/2" (join strips)', 2],
      // Sides 113 + 1/2, top and bottom 85 + 8 + 1/2: 227 + 187 = 414, / 44 = 9.4: 10 strips.
      ['Border', 'Border strips', '4 1/2" x 44"', 10],
      ['Border', 'Border, sides', '4 1/2" x 113 1/2" (join strips)', 2],
      ['Border', 'Border, top and bottom', '4 1/2" x 93 1/2" (join strips)', 2],
    ],
    // 101 x 129: across 3 panels * 129 / 36 = 10.75; down 3 panels * 101 / 36 = 8.42, up to 8 1/2.
    backing: ['101" x 129"', 'vertical', 3, '8 1/2', '10 3/4'],
    // 2 * (93 + 121) = 428; 448 / 44 = 10.2: 11 strips * 2.5 / 36 = 0.76: 7/8.
    binding: [428, 11, '7/8'],
    // 3 panels: 129 / 36 * 3 = 10.75 = 10 6/8.
    pdf: [101, 129, 3, '10 6/8', 11, '7/8'],
    yardage: [
      // 7*6*12*2 + 8*5*12*2 = 1968 * 1.15 / 1584 * 8 = 11.4: 12 eighths.
      ['Sashing', 1.5],
      // 93*121 - 85*113 = 1648 * 1.15 / 1584 * 8 = 9.6: 10 eighths.
      ['Border', 1.25],
      // 85*113 - 82*110 = 585 * 1.15 / 1584 * 8 = 3.4: 4 eighths.
      ['Inner', 0.5],
      // 35 * 4 = 140 * 1.15 / 1584 * 8 = 0.8: 1 eighth.
      ['Corners', 0.125],
    ],
  },
  {
    // The yardage rule's worked example: 2 x 2 of 12", 2" sashing without a corner fabric.
    name: 'only sashing',
    wall: wall({ rows: 2, cols: 2, blocks: filled(2, 2), sashing: sashing(2, 'Sashing') }),
    finished: [26, 26, '26" x 26" with sashing'],
    cuts: [
      ['Blocks', 'Square', '6.5" (cut 6.0" + seam)', 16],
      // 2*1 + 1*2 = 4 pieces, three to a strip: 2 strips; one cornerstone in the sashing fabric.
      ['Sashing', 'Sashing strips', '2 1/2" x 44"', 2],
      ['Sashing', 'Sashing', '2 1/2" x 12 1/2" (+ seam)', 4],
      ['Sashing', 'Cornerstone strips', '2 1/2" x 44"', 1],
      ['Sashing', 'Cornerstone', '2 1/2" square (+ seam)', 1],
    ],
    // 34 x 34: one panel either way, 34 / 36 = 0.94: 1; a tie, no alternative.
    backing: ['34" x 34"', 'horizontal', 1, '1', null],
    // 104 + 20 = 124 / 44 = 2.8: 3 strips * 2.5 / 36 = 0.21: 1/4.
    binding: [104, 3, '1/4'],
    pdf: [34, 34, 1, '1', 3, '2/8'],
    yardage: [
      ['Blocks', 0.5],
      ['Sashing', 0.125],
    ],
  },
  {
    name: 'only a border',
    wall: wall({ border: border(3, 'Border') }),
    finished: [54, 54, '54" x 54" with border'],
    cuts: [
      // Sides 48 1/2, top and bottom 54 1/2: 97 + 109 = 206 / 44 = 4.7: 5 strips.
      ['Border', 'Border strips', '3 1/2" x 44"', 5],
      ['Border', 'Border, sides', '3 1/2" x 48 1/2" (join strips)', 2],
      ['Border', 'Border, top and bottom', '3 1/2" x 54 1/2" (join strips)', 2],
    ],
    // 62 x 62: 2 panels * 62 / 36 = 3.44: 3 1/2, a tie.
    backing: ['62" x 62"', 'horizontal', 2, '3 1/2', null],
    // 216 + 20 = 236 / 44 = 5.4: 6 strips * 2.5 / 36 = 0.42: 1/2.
    binding: [216, 6, '1/2'],
    pdf: [62, 62, 2, '3 4/8', 6, '4/8'],
    // 54*54 - 48*48 = 612 * 1.15 / 1584 * 8 = 3.6: 4 eighths.
    yardage: [['Border', 0.5]],
  },
  {
    // 3 rows x 4 columns of 10", a 2" border; the brick wall draws no sashing, so none is cut or
    // bought. Width 40 + 5 (the offset) + 4 = 49, height 30 + 4 = 34.
    name: 'brick',
    wall: wall({
      rows: 3,
      cols: 4,
      blockSizeInches: 10,
      layout: 'brick',
      sashing: sashing(2, 'Sashing'),
      border: border(2, 'Border'),
    }),
    finished: [49, 34, '49" x 34" with border and brick offset'],
    cuts: [
      // Sides 30 1/2, top and bottom 45 + 4 + 1/2: 61 + 99 = 160 / 44 = 3.6: 4 strips.
      ['Border', 'Border strips', '2 1/2" x 44"', 4],
      ['Border', 'Border, sides', '2 1/2" x 30 1/2"', 2],
      ['Border', 'Border, top and bottom', '2 1/2" x 49 1/2" (join strips)', 2],
      ['No fabric', 'Brick row end', '5 1/2" x 10 1/2" (+ seam)', 3],
    ],
    // 57 x 42: across 2 * 42 / 36 = 2.33; down 1 * 57 / 36 = 1.58: 1 5/8, alternative 2 3/8.
    backing: ['57" x 42"', 'vertical', 1, '1 5/8', '2 3/8'],
    // 2 * 83 = 166 + 20 = 186 / 44 = 4.2: 5 strips, 0.35: 3/8.
    binding: [166, 5, '3/8'],
    // The PDF pieces across: 2 panels * 42 / 36 = 2.33: 19 eighths.
    pdf: [57, 42, 2, '2 3/8', 5, '3/8'],
    // 49*34 - 45*30 = 316 * 1.15 / 1584 * 8 = 1.8: 2 eighths.
    yardage: [['Border', 0.25]],
  },
  {
    // 2 rows x 3 columns of 12" on point; the diagonal d = 16.97. Width 4d = 67.88, 67 7/8;
    // height 3d = 50.91, 50 7/8. Border and sashing are not drawn on point.
    name: 'on point with setting triangles',
    wall: wall({
      rows: 2,
      cols: 3,
      layout: 'on-point',
      settingFabricId: 'Setting',
      border: border(3, 'Border'),
      sashing: sashing(2, 'Sashing'),
    }),
    finished: [67.875, 50.875, '67 7/8" x 50 7/8" with setting triangles'],
    cuts: [
      // Openings between four blocks: 1 * 2.
      ['Setting', 'Setting square', '12 1/2" square (+ seam)', 2],
      // 2*1 + 2*2 = 6 side triangles from squares of d + 1 1/4 = 18.22, up to 18 1/4: 2 squares.
      ['Setting', 'Side setting triangle', '18 1/4" square, cut twice on the diagonal (4 each)', 2],
      // Half a diagonal 8.49 + 7/8 = 9.36, up to 9 3/8; 4 corners from 2 squares.
      ['Setting', 'Corner setting triangle', '9 3/8" square, cut once on the diagonal (2 each)', 2],
      // The band half a diagonal wide: 8.99 up to 9; sides 2d + 1/2 = 34.44 up to 34 1/2;
      // top and bottom 4d + 1/2 = 68.38 up to 68 1/2; 69 + 137 = 206 / 44 = 4.7: 5 strips.
      ['Setting', 'Setting band strips', '9" x 44"', 5],
      ['Setting', 'Setting band, sides', '9" x 34 1/2"', 2],
      ['Setting', 'Setting band, top and bottom', '9" x 68 1/2" (join strips)', 2],
    ],
    // 75 7/8 x 58 7/8: across 2 * 58.875 / 36 = 3.27: 3 3/8; down 2 * 75.875 / 36 = 4.22: 4 1/4.
    backing: ['75 7/8" x 58 7/8"', 'horizontal', 2, '3 3/8', '4 1/4'],
    // 2 * (67.875 + 50.875) = 237.5 + 20 = 257.5 / 44 = 5.9: 6 strips, 1/2.
    binding: [237.5, 6, '1/2'],
    pdf: [75.875, 58.875, 2, '3 3/8', 6, '4/8'],
    // 4 * 3 * 2 * 144 - 6 * 144 = 2592 * 1.15 / 1584 * 8 = 15.05: 16 eighths. No sashing row.
    yardage: [['Setting', 2]],
  },
  {
    // No sashing and no borders: the figures the views have always given (48 x 48).
    name: 'none: as before',
    wall: wall({ blocks: filled(4, 4) }),
    finished: [48, 48, null],
    cuts: [['Blocks', 'Square', '6.5" (cut 6.0" + seam)', 64]],
    backing: ['56" x 56"', 'horizontal', 2, '3 1/8', null],
    binding: [192, 5, '3/8'],
    pdf: [56, 56, 2, '3 1/8', 5, '3/8'],
    // 16 * 144 = 2304 * 1.15 / 1584 * 8 = 13.4: 14 eighths.
    yardage: [['Blocks', 1.75]],
  },
];

function cutRows(w: Wall, cutView: boolean): [string, string, string, number][] {
  const groups = withFrameGroups(
    groupCutList(buildCutList(w, FABRICS, cutView), FABRICS),
    frameCuts(w),
    FABRICS,
    cutView,
  );
  return groups.flatMap((g) =>
    g.entries.map((e): [string, string, string, number] => [
      g.fabric?.name ?? 'No fabric',
      e.shape,
      e.sizeInches,
      e.count,
    ]),
  );
}

describe.each(CASES)('$name', (c) => {
  const f = finishedSize(c.wall);

  it('finished size and its line', () => {
    expect([f.width, f.height, finishedLine(f)]).toEqual(c.finished);
  });

  it('every piece and strip in the cut view', () => {
    expect(cutRows(c.wall, true)).toEqual(c.cuts);
  });

  it('backing and binding of the cut list, round the whole top', () => {
    const b = computeBacking(f.width, f.height, 4, 44, 'auto');
    const [size, direction, panels, yards, alt] = c.backing;
    expect(`${figure(f, b.width)}" x ${figure(f, b.height)}"`).toBe(size);
    expect([b.chosen.direction, b.chosen.panels, formatYardsRoundedUp(b.chosen.yards)]).toEqual([
      direction,
      panels,
      yards,
    ]);
    expect(b.alternative ? formatYardsRoundedUp(b.alternative.yards) : null).toBe(alt);
    const bind = computeBinding(f.width, f.height, 2.5, 44, 'straight');
    expect([bind.perimeter, bind.strips, formatYardsRoundedUp(bind.yards)]).toEqual(c.binding);
  });

  it('backing and binding of the PDF', () => {
    const r = backingAndBinding(f.width, f.height);
    expect([
      r.backingWidth,
      r.backingHeight,
      r.panels,
      formatEighths(r.backingYards),
      r.strips,
      formatEighths(r.bindingYards),
    ]).toEqual(c.pdf);
  });

  it('yardage per fabric', () => {
    expect(computeYardage(c.wall, FABRICS).map((r) => [r.fabric.name, r.yards])).toEqual(c.yardage);
  });
});

describe('the finished view and the groups', () => {
  it('lists finished pieces without strips, triangles counted one by one', () => {
    const [issue, , , , onPoint] = CASES;
    expect(cutRows(issue.wall, false)).toEqual([
      ['Sashing', 'Sashing', '2" x 12" finished', 82],
      ['Corners', 'Cornerstone', '2" square finished', 35],
      ['Inner', 'Inner border, sides', '1 1/2" x 110" finished', 2],
      ['Inner', 'Inner border, top and bottom', '1 1/2" x 85" finished', 2],
      ['Border', 'Border, sides', '4" x 113" finished', 2],
      ['Border', 'Border, top and bottom', '4" x 93" finished', 2],
    ]);
    // Half a diagonal is 8.49, 8 1/2; the diagonal 16.97, 17; 2d = 33.94, 34; 4d = 67.88, 67 7/8.
    expect(cutRows(onPoint.wall, false)).toEqual([
      ['Setting', 'Setting square', '12" square finished', 2],
      ['Setting', 'Side setting triangle', '12" x 12" x 17" finished', 6],
      ['Setting', 'Corner setting triangle', '8 1/2" x 8 1/2" x 12" finished', 4],
      ['Setting', 'Setting band, sides', '8 1/2" x 34" finished', 2],
      ['Setting', 'Setting band, top and bottom', '8 1/2" x 67 7/8" finished', 2],
    ]);
  });

  it('puts frame pieces under the blocks\' fabric when they share it, and unknown fabrics under "No fabric"', () => {
    const w = wall({
      rows: 2,
      cols: 2,
      blocks: filled(1, 2),
      sashing: sashing(1, 'Blocks', 'gone'),
      border: border(2, null, [1, 'Inner']),
    });
    const groups = cutRows(w, true).map(([group, shape]) => `${group}: ${shape}`);
    expect(groups).toEqual([
      'Blocks: Square',
      'Blocks: Sashing strips',
      'Blocks: Sashing',
      // The corner fabric names no fabric: the wall shows the sashing's there, and so does the list.
      'Blocks: Cornerstone strips',
      'Blocks: Cornerstone',
      'Inner: Inner border strips',
      'Inner: Inner border, sides',
      'Inner: Inner border, top and bottom',
      'No fabric: Border strips',
      'No fabric: Border, sides',
      'No fabric: Border, top and bottom',
    ]);
  });
});
