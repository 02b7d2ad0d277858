// Steps of the export journeys: a design with named fabrics and solid-colour photos seeded into
// the desktop scope "local", the files the exports download, and pixels read back from a PNG.
import { readFileSync } from 'node:fs';
import { expect, type Download, type Page } from '@playwright/test';
import type { Wall } from '../src/model/types';
import { installFakeHost } from './fixtures/host-bridge';
import { writeIdb } from './fixtures/storage';

export interface SeedFabric {
  id: string;
  name: string;
  /** A solid colour drawn as the photo, or a stored address as it is. */
  colour?: string;
  address?: string;
}

const SEED_PAGE = '/seed-page-of-the-export-journeys';

/** Opens the application in the desktop host with this design stored for scope "local". */
export async function openDesign(page: Page, wall: Wall, fabrics: SeedFabric[], timeout = 10_000): Promise<void> {
  await installFakeHost(page);
  await page.route(`**${SEED_PAGE}`, (route) =>
    route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>seed</title>' }),
  );
  await page.goto(SEED_PAGE);
  const images = await page.evaluate((list) => {
    const out: Record<string, string> = {};
    for (const f of list) {
      if (f.address !== undefined) {
        out[f.id] = f.address;
        continue;
      }
      const c = document.createElement('canvas');
      c.width = 16;
      c.height = 16;
      const g = c.getContext('2d');
      if (!g) throw new Error('no 2D canvas');
      g.fillStyle = f.colour ?? '#888888';
      g.fillRect(0, 0, 16, 16);
      out[f.id] = c.toDataURL('image/png');
    }
    return out;
  }, fabrics);
  await page.evaluate(
    ([w, f]) => {
      localStorage.setItem('tessaline-wall-local', w);
      localStorage.setItem('tessaline-fabrics-local', f);
    },
    [JSON.stringify(wall), JSON.stringify(fabrics.map(({ id, name }) => ({ id, name })))] as const,
  );
  await writeIdb(page, 'fabric-images', 'current-local', images);
  await page.goto('/');
  await expect(page.locator('.size-display')).toHaveText(`${wall.rows} × ${wall.cols}`, { timeout });
  await page.getByRole('tab', { name: 'Finish' }).click();
}

/** Clicks an export button and returns the file it downloads. */
export async function exportFile(page: Page, button: 'Export PNG' | 'Export PDF', timeout = 30_000): Promise<Download> {
  const download = page.waitForEvent('download', { timeout });
  await page.getByRole('button', { name: button }).click();
  return download;
}

/** Width and height from a PNG's header. */
export function pngSize(path: string): { width: number; height: number } {
  const bytes = readFileSync(path);
  expect(bytes.subarray(1, 4).toString('latin1')).toBe('PNG');
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

/** The colours ("#rrggbb") of a PNG file at the given points, decoded in the page. */
export async function pixelsAt(page: Page, path: string, points: [number, number][]): Promise<string[]> {
  const data = `data:image/png;base64,${readFileSync(path).toString('base64')}`;
  return page.evaluate(
    async ([src, pts]) => {
      const img = new Image();
      img.src = src;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.naturalWidth;
      c.height = img.naturalHeight;
      const g = c.getContext('2d');
      if (!g) throw new Error('no 2D canvas');
      g.drawImage(img, 0, 0);
      return pts.map(([x, y]) => {
        const [r, gr, b] = g.getImageData(x, y, 1, 1).data;
        return `#${[r, gr, b].map((v) => v.toString(16).padStart(2, '0')).join('')}`;
      });
    },
    [data, points] as const,
  );
}
