// Opening appliqué mode in the desktop program over a filled wall, for the appliqué journeys.
import { expect, type Page } from '@playwright/test';
import type { AppliquePiece, PlacedBlock, Wall } from '../src/model';
import { fill, openWall, placed } from './wall-helpers';

export const overlay = (page: Page) => page.locator('.applique-overlay');
export const pieces = (page: Page) => page.locator('.applique-piece');
export const piece = (page: Page, name: string) => page.locator(`.applique-piece[aria-label="${name}"]`);
export const bar = (page: Page) => page.locator('.applique-piece-bar');

/** A 4 x 4 wall of two-fabric blocks, so pieces lie over photos. */
export function filledBlocks(): PlacedBlock[] {
  const blocks: PlacedBlock[] = [];
  for (let r = 0; r < 4; r++) {
    for (let c = 0; c < 4; c++) {
      const b = placed(`b${r}${c}`, 'halves', r, c);
      b.fabricAssignments = [fill('left', `fab-${(r + c) % 6}`), fill('right', `fab-${(r + c + 3) % 6}`)];
      blocks.push(b);
    }
  }
  return blocks;
}

/** Opens appliqué mode over the filled 4 x 4 wall, or over that wall changed by `wall`. */
export async function openApplique(page: Page, applique?: AppliquePiece[], wall: Partial<Wall> = {}) {
  await openWall(page, { wall: { blocks: filledBlocks(), ...(applique ? { applique } : {}), ...wall } });
  // On a narrow screen the open drawer covers the mode tabs: close it first.
  const drawerOpen = page.getByRole('button', { name: 'Hide Panel' });
  if (await page.locator('.panel-backdrop').isVisible()) await drawerOpen.click();
  await page.getByRole('tab', { name: 'Appliqué' }).click();
  if (await page.getByRole('button', { name: 'Show Panel' }).isVisible()) {
    await page.getByRole('button', { name: 'Show Panel' }).click();
  }
  await expect(page.locator('.applique-sidebar-panel h3')).toHaveText('Shapes');
}
