// A small design for the coach journeys: three warm fabrics (one light, two medium that blend),
// one used far more than the others, and a third of the regions still empty, so the local rules
// give tips of every severity.
import type { Page } from '@playwright/test';
import type { Wall } from '../src/model/types';
import { fill, placed, seededWall } from './wall-helpers';

/** Fabric id -> solid colour of its photo. */
export const COACH_COLOURS: Record<string, string> = {
  'fab-0': '#f3c6cf', // light pink
  'fab-1': '#c0392b', // medium red
  'fab-2': '#e05a3a', // medium vermilion: blends with the red
};

export const COACH_BLOCKS = [
  placed('b1', 'halves', 0, 0, { fabricAssignments: [fill('left', 'fab-1'), fill('right', 'fab-1')] }),
  placed('b2', 'halves', 0, 1, { fabricAssignments: [fill('left', 'fab-2'), fill('right', 'fab-1')] }),
  placed('b3', 'halves', 1, 0, { fabricAssignments: [fill('left', 'fab-1'), fill('right', 'fab-0')] }),
  placed('b4', 'halves', 1, 1),
  placed('b5', 'halves', 2, 0),
  placed('b6', 'halves', 2, 1, { fabricAssignments: [fill('left', 'fab-1')] }),
];

export const coachWall = (): Wall => seededWall({ blocks: COACH_BLOCKS });

/** The tips the design gets, in rule order. */
export const COACH_TIP_IDS = [
  'value-no-darks',
  'adjacent-contrast',
  'temp-all-warm',
  'dominant-fabric',
  'unfilled-regions',
  'narrow-palette',
];

/** Solid photos drawn in the page, as data addresses by fabric id. */
export function solidPhotos(page: Page, colours: Record<string, string>): Promise<Record<string, string>> {
  return page.evaluate((list) => {
    const out: Record<string, string> = {};
    for (const [id, colour] of Object.entries(list)) {
      const c = document.createElement('canvas');
      c.width = c.height = 24;
      const g = c.getContext('2d');
      if (!g) throw new Error('no 2D canvas');
      g.fillStyle = colour;
      g.fillRect(0, 0, 24, 24);
      out[id] = c.toDataURL('image/png');
    }
    return out;
  }, colours);
}

/** A phone-sized JPEG drawn in the page: bands of a few colours over a grey sky. */
export async function phonePhoto(page: Page, width = 4000, height = 3000): Promise<Buffer> {
  const base64 = await page.evaluate(
    ([w, h]) => {
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      const g = c.getContext('2d');
      if (!g) throw new Error('no 2D canvas');
      g.fillStyle = '#9a9a9a';
      g.fillRect(0, 0, w, h);
      const bands = ['#1f618d', '#1f618d', '#c0392b', '#e9b949', '#1e8449', '#1f618d', '#8e44ad'];
      bands.forEach((colour, i) => {
        g.fillStyle = colour;
        g.fillRect(0, (h / 10) * (i + 2), w, h / 10);
      });
      return c.toDataURL('image/jpeg', 0.85).split(',')[1];
    },
    [width, height] as const,
  );
  return Buffer.from(base64, 'base64');
}
