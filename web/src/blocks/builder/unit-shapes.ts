// The ready-made units the builder composes a nine-patch from, each in its own 100-unit square.
// Regions are painted in order and the later one is seen, so no background may lie over an
// earlier piece: "small-corner" and "bowtie" give their backgrounds only the part left uncovered.
import type { TemplateRegion } from '../../model';

export type UnitType = 'corner' | 'side' | 'center' | 'universal';

export interface UnitShape {
  id: string;
  name: string;
  type: UnitType;
  viewBox: string;
  regions: Omit<TemplateRegion, 'defaultColor'>[];
}

export const UNIT_TYPE_FILTERS = ['all', 'corner', 'side', 'center', 'universal'] as const;
export type UnitTypeFilter = (typeof UNIT_TYPE_FILTERS)[number];

type Row = [id: string, name: string, path: string];

function unit(id: string, name: string, type: UnitType, regions: Row[]): UnitShape {
  return {
    id,
    name,
    type,
    viewBox: '0 0 100 100',
    regions: regions.map(([rid, rname, path]) => ({ id: rid, name: rname, path })),
  };
}

export const UNIT_SHAPES: readonly UnitShape[] = [
  unit('solid', 'Solid Square', 'corner', [['fill', 'Fill', 'M 0 0 H 100 V 100 H 0 Z']]),
  unit('hst', 'Half Square Triangle', 'corner', [
    ['a', 'Triangle A', 'M 0 0 L 100 0 L 0 100 Z'],
    ['b', 'Triangle B', 'M 100 0 L 100 100 L 0 100 Z'],
  ]),
  unit('hst-rev', 'HST Reverse', 'corner', [
    ['a', 'Triangle A', 'M 0 0 L 100 0 L 100 100 Z'],
    ['b', 'Triangle B', 'M 0 0 L 100 100 L 0 100 Z'],
  ]),
  unit('qst', 'Quarter Square', 'corner', [
    ['t', 'Top', 'M 0 0 L 100 0 L 50 50 Z'],
    ['r', 'Right', 'M 100 0 L 100 100 L 50 50 Z'],
    ['b', 'Bottom', 'M 100 100 L 0 100 L 50 50 Z'],
    ['l', 'Left', 'M 0 0 L 50 50 L 0 100 Z'],
  ]),
  unit('small-corner', 'Small Corner', 'corner', [
    ['tri', 'Corner Triangle', 'M 0 0 L 50 0 L 0 50 Z'],
    ['bg', 'Background', 'M 50 0 L 100 0 L 100 100 L 0 100 L 0 50 Z'],
  ]),
  unit('large-corner', 'Large Corner', 'corner', [
    ['tri', 'Corner Triangle', 'M 0 0 L 100 0 L 0 100 Z'],
    ['bg', 'Background', 'M 100 0 L 100 100 L 0 100 Z'],
  ]),
  unit('goose', 'Flying Goose', 'side', [
    ['goose', 'Goose', 'M 0 100 L 50 0 L 100 100 Z'],
    ['sky-l', 'Sky Left', 'M 0 0 L 50 0 L 0 100 Z'],
    ['sky-r', 'Sky Right', 'M 50 0 L 100 0 L 100 100 Z'],
  ]),
  unit('half-v', 'Half Vertical', 'side', [
    ['left', 'Left', 'M 0 0 H 50 V 100 H 0 Z'],
    ['right', 'Right', 'M 50 0 H 100 V 100 H 50 Z'],
  ]),
  unit('half-h', 'Half Horizontal', 'side', [
    ['top', 'Top', 'M 0 0 H 100 V 50 H 0 Z'],
    ['bottom', 'Bottom', 'M 0 50 H 100 V 100 H 0 Z'],
  ]),
  unit('strip-3v', '3 Strips Vertical', 'side', [
    ['s1', 'Strip 1', 'M 0 0 H 33 V 100 H 0 Z'],
    ['s2', 'Strip 2', 'M 33 0 H 67 V 100 H 33 Z'],
    ['s3', 'Strip 3', 'M 67 0 H 100 V 100 H 67 Z'],
  ]),
  unit('strip-3h', '3 Strips Horizontal', 'side', [
    ['s1', 'Strip 1', 'M 0 0 H 100 V 33 H 0 Z'],
    ['s2', 'Strip 2', 'M 0 33 H 100 V 67 H 0 Z'],
    ['s3', 'Strip 3', 'M 0 67 H 100 V 100 H 0 Z'],
  ]),
  unit('arrow', 'Arrow Point', 'side', [
    ['arrow', 'Arrow', 'M 0 0 L 100 50 L 0 100 Z'],
    ['bg', 'Background', 'M 0 0 L 100 0 L 100 50 Z M 0 100 L 100 50 L 100 100 Z'],
  ]),
  unit('kite', 'Kite', 'side', [
    ['kite', 'Kite', 'M 50 0 L 100 50 L 50 100 L 0 50 Z'],
    ['tl', 'Top Left', 'M 0 0 L 50 0 L 0 50 Z'],
    ['tr', 'Top Right', 'M 50 0 L 100 0 L 100 50 Z'],
    ['bl', 'Bottom Left', 'M 0 50 L 0 100 L 50 100 Z'],
    ['br', 'Bottom Right', 'M 100 50 L 100 100 L 50 100 Z'],
  ]),
  unit('sq-in-sq', 'Square in Square', 'center', [
    ['inner', 'Inner', 'M 50 0 L 100 50 L 50 100 L 0 50 Z'],
    ['tl', 'Corner TL', 'M 0 0 L 50 0 L 0 50 Z'],
    ['tr', 'Corner TR', 'M 50 0 L 100 0 L 100 50 Z'],
    ['br', 'Corner BR', 'M 100 50 L 100 100 L 50 100 Z'],
    ['bl', 'Corner BL', 'M 0 50 L 50 100 L 0 100 Z'],
  ]),
  unit('diamond', 'Diamond', 'center', [
    ['diamond', 'Diamond', 'M 50 15 L 85 50 L 50 85 L 15 50 Z'],
    ['bg', 'Background', 'M 0 0 H 100 V 100 H 0 Z M 50 15 L 15 50 L 50 85 L 85 50 Z'],
  ]),
  unit('hourglass', 'Hourglass', 'center', [
    ['top', 'Top Triangle', 'M 0 0 L 100 0 L 50 50 Z'],
    ['bottom', 'Bottom Triangle', 'M 50 50 L 100 100 L 0 100 Z'],
    ['left', 'Left Triangle', 'M 0 0 L 50 50 L 0 100 Z'],
    ['right', 'Right Triangle', 'M 100 0 L 100 100 L 50 50 Z'],
  ]),
  unit('cross', 'Cross', 'center', [
    ['cross', 'Cross', 'M 33 0 H 67 V 33 H 100 V 67 H 67 V 100 H 33 V 67 H 0 V 33 H 33 Z'],
    ['tl', 'Corner TL', 'M 0 0 H 33 V 33 H 0 Z'],
    ['tr', 'Corner TR', 'M 67 0 H 100 V 33 H 67 Z'],
    ['br', 'Corner BR', 'M 67 67 H 100 V 100 H 67 Z'],
    ['bl', 'Corner BL', 'M 0 67 H 33 V 100 H 0 Z'],
  ]),
  unit('four-patch', 'Four Patch', 'universal', [
    ['tl', 'Top Left', 'M 0 0 H 50 V 50 H 0 Z'],
    ['tr', 'Top Right', 'M 50 0 H 100 V 50 H 50 Z'],
    ['bl', 'Bottom Left', 'M 0 50 H 50 V 100 H 0 Z'],
    ['br', 'Bottom Right', 'M 50 50 H 100 V 100 H 50 Z'],
  ]),
  unit('pinwheel-mini', 'Pinwheel', 'universal', [
    ['tl-a', 'TL Dark', 'M 0 0 L 50 0 L 50 50 Z'],
    ['tl-b', 'TL Light', 'M 0 0 L 50 50 L 0 50 Z'],
    ['tr-a', 'TR Dark', 'M 50 0 L 100 0 L 50 50 Z'],
    ['tr-b', 'TR Light', 'M 100 0 L 100 50 L 50 50 Z'],
    ['bl-a', 'BL Dark', 'M 0 50 L 50 50 L 0 100 Z'],
    ['bl-b', 'BL Light', 'M 50 50 L 50 100 L 0 100 Z'],
    ['br-a', 'BR Dark', 'M 50 50 L 100 50 L 100 100 Z'],
    ['br-b', 'BR Light', 'M 50 50 L 100 100 L 50 100 Z'],
  ]),
  unit('x-tri', 'X Triangles', 'universal', [
    ['t', 'Top', 'M 0 0 L 100 0 L 50 50 Z'],
    ['r', 'Right', 'M 100 0 L 100 100 L 50 50 Z'],
    ['b', 'Bottom', 'M 100 100 L 0 100 L 50 50 Z'],
    ['l', 'Left', 'M 0 100 L 0 0 L 50 50 Z'],
  ]),
  unit('checkerboard', 'Checkerboard', 'universal', [
    ['d1', 'Dark 1', 'M 0 0 H 50 V 50 H 0 Z'],
    ['l1', 'Light 1', 'M 50 0 H 100 V 50 H 50 Z'],
    ['l2', 'Light 2', 'M 0 50 H 50 V 100 H 0 Z'],
    ['d2', 'Dark 2', 'M 50 50 H 100 V 100 H 50 Z'],
  ]),
  unit('bowtie', 'Bowtie', 'universal', [
    ['tl', 'Top Left', 'M 0 0 L 50 50 L 0 50 Z'],
    ['tr', 'Top Right', 'M 100 0 L 100 50 L 50 50 Z'],
    ['bl', 'Bottom Left', 'M 0 50 L 50 50 L 0 100 Z'],
    ['br', 'Bottom Right', 'M 50 50 L 100 50 L 100 100 Z'],
    ['bg-t', 'BG Top', 'M 0 0 L 100 0 L 50 50 Z'],
    ['bg-b', 'BG Bottom', 'M 0 100 L 50 50 L 100 100 Z'],
  ]),
  unit('three-bar', 'Three Bar', 'universal', [
    ['s1', 'Bar 1', 'M 0 0 H 100 V 33 H 0 Z'],
    ['s2', 'Bar 2', 'M 0 33 H 100 V 67 H 0 Z'],
    ['s3', 'Bar 3', 'M 0 67 H 100 V 100 H 0 Z'],
  ]),
];

export function findUnit(id: string | null | undefined): UnitShape | undefined {
  return UNIT_SHAPES.find((u) => u.id === id);
}
