// The stored designs the application benchmark opens: walls of "double-nine-patch" (49 regions)
// whose blocks each show three of forty fabric photos (1200 x 900 JPEGs drawn in the page), and
// the storage seeding that puts them on the device as the application keeps them.
import { injectFakeHost } from '../shared/bench-page.mjs';

export const TEMPLATE = 'double-nine-patch';
export const PHOTOS = 40;

/** Forty 1200 x 900 JPEG data addresses, drawn in the page: grain and weave, about a real photo's size. */
export function drawPhotos(count) {
  const out = [];
  const c = document.createElement('canvas');
  c.width = 1200;
  c.height = 900;
  const g = c.getContext('2d');
  let seed = 7;
  const rnd = () => {
    seed = (seed * 1103515245 + 12345) & 0x7fffffff;
    return seed / 0x7fffffff;
  };
  for (let i = 0; i < count; i++) {
    const hue = (i * 47) % 360;
    g.fillStyle = `hsl(${hue} 55% 55%)`;
    g.fillRect(0, 0, 1200, 900);
    for (let k = 0; k < 900; k++) {
      g.fillStyle = `hsl(${(hue + rnd() * 60) % 360} ${40 + rnd() * 40}% ${30 + rnd() * 50}%)`;
      g.beginPath();
      g.arc(rnd() * 1200, rnd() * 900, 4 + rnd() * 30, 0, Math.PI * 2);
      g.fill();
    }
    const img = g.getImageData(0, 0, 1200, 900);
    for (let p = 0; p < img.data.length; p += 4) {
      const n = (rnd() - 0.5) * 36;
      img.data[p] += n;
      img.data[p + 1] += n;
      img.data[p + 2] += n;
    }
    g.putImageData(img, 0, 0);
    out.push(c.toDataURL('image/jpeg', 0.8));
  }
  return out;
}

/** The template's 49 region ids: four sides and five nine-patches. */
const NINE = ['tl', 'tr', 'bl', 'br', 'c'].flatMap((q) => Array.from({ length: 9 }, (_, k) => `${q}-${k + 1}`));
export const REGION_IDS = ['side-top', 'side-right', 'side-bottom', 'side-left', ...NINE];

/** A rows x cols wall (straight unless told); block (r, c) shows fabrics a, b, c chosen by its place. */
export function photoWall(rows, cols, regionIds, layout = 'straight') {
  const blocks = [];
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < cols; c++) {
      const three = [0, 1, 2].map((k) => `photo-${(r * 7 + c * 3 + k * 13) % PHOTOS}`);
      blocks.push({
        id: `blk-${r}-${c}`,
        templateId: TEMPLATE,
        rotation: 0,
        row: r,
        col: c,
        fabricAssignments: regionIds.map((regionId, i) => ({
          regionId,
          fabricId: three[i < 4 ? 0 : i % 2 ? 1 : 2],
          rotation: 0,
          scale: 1,
        })),
      });
    }
  }
  return {
    rows,
    cols,
    blockSizeInches: 12,
    layout,
    settingTriangles: [],
    settingFabricId: null,
    blocks,
  };
}

/** In the page: stores the design for scope "local" (a large wall's text in the database). */
export function seedInPage({ wallText, metas, images }) {
  const bodyKey = 'large-wall-bench';
  const small = wallText.length <= 5_000_000;
  localStorage.clear();
  localStorage.setItem('tessaline-wall-local', small ? wallText : JSON.stringify({ tessalineWallBody: bodyKey }));
  localStorage.setItem('tessaline-fabrics-local', JSON.stringify(metas));
  return new Promise((resolve, reject) => {
    const open = indexedDB.open('tessaline-db', 2);
    open.onupgradeneeded = () => {
      for (const s of ['fabric-images', 'project-images', 'global-fabrics']) {
        if (!open.result.objectStoreNames.contains(s)) open.result.createObjectStore(s);
      }
    };
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const tx = db.transaction('fabric-images', 'readwrite');
      tx.objectStore('fabric-images').put(images, 'current-local');
      if (!small) tx.objectStore('fabric-images').put(wallText, bodyKey);
      tx.oncomplete = () => {
        db.close();
        resolve(null);
      };
      tx.onerror = () => reject(tx.error);
    };
  });
}

/**
 * A page of the application's origin (at `seedUrl`, answered by the driver) holding the side x
 * side photo wall on the device (in `layout`), less the `empty` cells ([row, col] pairs).
 */
export async function openSeeded(context, seedUrl, side, photos, empty = [], layout = 'straight') {
  const page = await context.newPage();
  page.on('pageerror', (e) => console.error(`page error: ${e.message}`));
  // A desktop host that answers every command with nothing, on a device that already skipped the
  // cloud-backup prompt (it would cover the wall).
  await injectFakeHost(page);
  await page.route(seedUrl, (route) =>
    route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>seed</title>' }),
  );
  await page.goto(seedUrl);
  const wall = photoWall(side, side, REGION_IDS, layout);
  const gone = new Set(empty.map(([r, c]) => `${r}:${c}`));
  wall.blocks = wall.blocks.filter((b) => !gone.has(`${b.row}:${b.col}`));
  const wallText = JSON.stringify(wall);
  const metas = photos.map((_, i) => ({ id: `photo-${i}`, name: `Photo ${i + 1}` }));
  const images = Object.fromEntries(photos.map((p, i) => [`photo-${i}`, p]));
  await page.evaluate(seedInPage, { wallText, metas, images });
  return { page, wallChars: wallText.length };
}

/** The template's region boxes and the photos, made in the canvas reference page of the bench page server. */
export async function designInputs(browser, pagePort) {
  const maker = await browser.newPage();
  await maker.goto(`http://127.0.0.1:${pagePort}/index.html?ref=canvas`);
  await maker.waitForFunction(() => '__ref' in window);
  const geometry = await maker.evaluate((id) => window.__ref.regionBoxes(id), TEMPLATE);
  const photos = await maker.evaluate(drawPhotos, PHOTOS);
  await maker.close();
  return { geometry, photos };
}
