// "Until every photo is drawn", told from the pixels the browser presents rather than from any
// page's own notion of done, so that the application (whichever way its wall draws) and both
// reference pages are judged alike: the page's pictures are recorded with their times, and the
// first render ends at the first picture from which the wall's part of every later one matches
// the settled picture. Pictures are screenshots taken one after another (`pollFrames`): the
// DevTools screencast sent no frame at all for a reference page's large canvas in headless
// Chromium, so it cannot be trusted to show when drawing ends.

/** Takes screenshots of `page` one after another (a quarter-second apart at most) until stopped. */
export function pollFrames(page) {
  const frames = [];
  let running = true;
  let quietSince = Date.now();
  const loop = (async () => {
    while (running) {
      const t0 = Date.now();
      try {
        const data = (await page.screenshot({ type: 'jpeg', quality: 70, timeout: 120_000 })).toString('base64');
        if (frames.length && frames[frames.length - 1].data !== data) quietSince = Date.now();
        frames.push({ at: (t0 + Date.now()) / 2, data });
      } catch {
        if (page.isClosed()) break;
      }
      await new Promise((r) => setTimeout(r, Math.max(0, 250 - (Date.now() - t0))));
    }
  })();
  return {
    /** Waits until the pictures stayed the same for `quietMs` (or `maxMs` passed in all). */
    async settle(quietMs, maxMs) {
      const start = Date.now();
      quietSince = Date.now();
      while (Date.now() - quietSince < quietMs && Date.now() - start < maxMs)
        await new Promise((r) => setTimeout(r, 200));
      return Date.now() - start < maxMs;
    },
    async stop() {
      running = false;
      await loop;
      return frames;
    },
  };
}

/** In a page: the mean colour of each 16-pixel tile of `clip` in a JPEG frame. */
async function tileMeans({ data, clip }) {
  const bmp = await createImageBitmap(await (await fetch(`data:image/jpeg;base64,${data}`)).blob());
  const c = new OffscreenCanvas(clip.width, clip.height);
  const g = c.getContext('2d');
  g.drawImage(bmp, -clip.x, -clip.y);
  const px = g.getImageData(0, 0, clip.width, clip.height).data;
  const T = 16;
  const out = [];
  for (let ty = 0; ty + T <= clip.height; ty += T)
    for (let tx = 0; tx + T <= clip.width; tx += T) {
      const s = [0, 0, 0];
      for (let y = ty; y < ty + T; y++)
        for (let x = tx; x < tx + T; x++) for (let k = 0; k < 3; k++) s[k] += px[(y * clip.width + x) * 4 + k];
      out.push(s.map((v) => v / (T * T)));
    }
  return out;
}

// A tile matches the settled picture when its mean colour is within this many levels in every
// channel: JPEG noise moves a tile's mean by one or two, a region still grey or blank by tens.
const TILE_TOLERANCE = 8;

/**
 * The time (ms after `startEpochMs`) of the first frame from which the wall's part (`clip`, in
 * page pixels) of every later frame matches the last frame; NaN without frames.
 */
export async function firstSettledFrame(browser, frames, clip, startEpochMs) {
  // A picture the same as the one before it adds nothing: only changes are decoded.
  const after = frames.filter((f, i) => f.at >= startEpochMs - 50 && (i === 0 || f.data !== frames[i - 1].data));
  if (!after.length) return { ms: Number.NaN, frames: 0 };
  const page = await browser.newPage();
  try {
    const box = {
      x: Math.round(clip.x),
      y: Math.round(clip.y),
      width: Math.floor(clip.width),
      height: Math.floor(clip.height),
    };
    const means = [];
    for (const f of after) means.push(await page.evaluate(tileMeans, { data: f.data, clip: box }));
    const final = means[means.length - 1];
    const same = (m) => m.every((t, i) => t.every((v, k) => Math.abs(v - final[i][k]) <= TILE_TOLERANCE));
    let first = after.length - 1;
    while (first > 0 && same(means[first - 1])) first--;
    return { ms: after[first].at - startEpochMs, frames: after.length };
  } finally {
    await page.close();
  }
}
