// A small design with known yardage, seeded for the desktop scope "local".
import type { Page } from '@playwright/test';
import { installFakeHost, type HostScript } from './fixtures/host-bridge';

const quad = {
  id: 'custom-quad',
  name: 'Quad',
  category: '4-patch',
  gridSize: 2,
  defaultSizeInches: 12,
  viewBox: '0 0 200 200',
  regions: [
    { id: 'a', name: 'A', path: 'M 0 0 H 100 V 100 H 0 Z' },
    { id: 'b', name: 'B', path: 'M 100 0 H 200 V 100 H 100 Z' },
    { id: 'c', name: 'C', path: 'M 0 100 H 100 V 200 H 0 Z' },
    { id: 'd', name: 'D', path: 'M 100 100 H 200 V 200 H 100 Z' },
  ],
};

const filled = (row: number, col: number, regions: string[], fabricId: string) => ({
  id: `block-${row}${col}`,
  templateId: 'custom-quad',
  row,
  col,
  rotation: 0,
  fabricAssignments: regions.map((regionId) => ({ regionId, fabricId, rotation: 0, scale: 1 })),
});

/** 2 x 2 of 12-inch four-patch blocks all in Navy with 2-inch Cream sashing: 1/2 and 1/8 yard. */
export const yardageWall = {
  rows: 2,
  cols: 2,
  blockSizeInches: 12,
  layout: 'straight',
  settingTriangles: [],
  settingFabricId: null,
  customTemplates: [quad],
  blocks: [
    filled(0, 0, ['a', 'b', 'c', 'd'], 'navy'),
    filled(0, 1, ['a', 'b', 'c', 'd'], 'navy'),
    filled(1, 0, ['a', 'b', 'c', 'd'], 'navy'),
    filled(1, 1, ['a', 'b', 'c', 'd'], 'navy'),
  ],
  sashing: { enabled: true, widthInches: 2, fabricId: 'cream', cornerFabricId: null },
};

export const yardageFabrics = [
  { id: 'navy', name: 'Navy Solid', color: 'blue' },
  { id: 'cream', name: 'Cream' },
];

/** Opens the page in the desktop host with the design above stored on the device. */
export async function openSeededDesktop(page: Page, wall: object = yardageWall, script: HostScript = {}) {
  await page.addInitScript(
    ([w, f]) => {
      if (sessionStorage.getItem('__sewing_seeded__')) return;
      sessionStorage.setItem('__sewing_seeded__', '1');
      localStorage.setItem('tessaline-wall-local', w);
      localStorage.setItem('tessaline-fabrics-local', f);
    },
    [JSON.stringify(wall), JSON.stringify(yardageFabrics)],
  );
  await installFakeHost(page, script);
  await page.goto('/');
  await page.getByRole('tab', { name: 'Finish' }).click();
}
