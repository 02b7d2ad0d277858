// The demo wall of the benchmark page, read from its address: layout, size, sashing and borders,
// filled with blocks of several templates.
import { createEmptyWall, type Fabric, type PlacedBlock, type Wall, type WallLayout } from '../../src/model';

export interface DemoParams {
  wall: Wall;
  width: number;
  height: number;
}

const DEMO_TEMPLATES = [
  'ohio-star',
  'nine-patch',
  'log-cabin',
  'bear-paw',
  'churn-dash',
  'hst-block',
  'flying-geese',
  'pinwheel',
];

/** Blocks of several templates, turned and flipped in turn, each region given a fabric. */
export function demoBlocks(wall: Wall, fabrics: Fabric[], regionIds: (templateId: string) => string[]): PlacedBlock[] {
  const blocks: PlacedBlock[] = [];
  for (let r = 0; r < wall.rows; r++) {
    for (let c = 0; c < wall.cols; c++) {
      if ((r + c) % 5 === 4) continue; // leave some cells empty
      const i = r * wall.cols + c;
      const templateId = DEMO_TEMPLATES[i % DEMO_TEMPLATES.length];
      const regions = regionIds(templateId);
      blocks.push({
        id: `demo-${r}-${c}`,
        templateId,
        rotation: [0, 90, 0, 180][i % 4],
        flipH: i % 3 === 2,
        row: r,
        col: c,
        fabricAssignments: regions.map((regionId, k) => ({
          regionId,
          fabricId: fabrics[(k + i) % fabrics.length].id,
          rotation: 0,
          scale: 1,
        })),
      });
    }
  }
  return blocks;
}

function num(p: URLSearchParams, key: string, fallback: number): number {
  const v = Number(p.get(key));
  return p.has(key) && Number.isFinite(v) ? v : fallback;
}

export function readParams(search: string): DemoParams {
  const p = new URLSearchParams(search);
  const layout = (p.get('layout') ?? 'straight') as WallLayout;
  const wall: Wall = {
    ...createEmptyWall(num(p, 'rows', 4), num(p, 'cols', 4)),
    layout,
    blockSizeInches: num(p, 'blockSize', 12),
  };
  if (p.has('sashing'))
    wall.sashing = {
      enabled: true,
      widthInches: num(p, 'sashing', 2),
      fabricId: p.get('sashingFabric'),
      cornerFabricId: p.get('cornerFabric'),
    };
  if (p.has('border')) {
    wall.border = { enabled: true, widthInches: num(p, 'border', 3), fabricId: p.get('borderFabric') };
    if (p.has('inner')) wall.border.innerBorder = { widthInches: num(p, 'inner', 1.5), fabricId: p.get('innerFabric') };
  }
  if (p.has('setting')) wall.settingFabricId = p.get('setting');
  const onPoint = layout === 'on-point';
  return { wall, width: num(p, 'w', onPoint ? 800 : 900), height: num(p, 'h', onPoint ? 600 : 700) };
}
