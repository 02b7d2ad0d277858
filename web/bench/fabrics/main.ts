// The fabric photo benchmark page: one large photo prepared by the photo workers (decoded, shrunk,
// named and measured), with the page's long tasks recorded meanwhile; then, apart, the page-thread
// measurement the coach makes of a stored photo it has not seen.
import { analyzeFabricImage } from '../../src/fabrics';
import { preparePhoto } from '../../src/fabrics';
import { fabricPhoto } from './photo';

interface Run {
  ms: number;
  longestTaskMs: number;
  size: [number, number];
  name: string;
  color: string;
  lightness: number;
  /** The coach's own measurement of the downscaled photo on the page thread. */
  pageMeasureMs: number;
}

const longTasks: number[] = [];
new PerformanceObserver((list) => {
  for (const e of list.getEntries()) longTasks.push(e.duration);
}).observe({ type: 'longtask', buffered: false });

async function once(width: number, height: number, hue: number): Promise<Run> {
  const photo = await fabricPhoto(width, height, hue);
  await new Promise((r) => setTimeout(r, 100));
  longTasks.length = 0;
  const start = performance.now();
  const prepared = await preparePhoto(photo, true);
  const ms = performance.now() - start;
  if (!prepared.ok || !prepared.suggestion || !prepared.analysis) throw new Error('the photo was not prepared');
  // Let the observer deliver the last entries.
  await new Promise((r) => setTimeout(r, 50));
  const longestTaskMs = Math.max(0, ...longTasks);
  const t = performance.now();
  const measured = await analyzeFabricImage(prepared.dataUrl);
  const pageMeasureMs = performance.now() - t;
  if (!measured) throw new Error('the page could not measure the photo');
  const bitmap = await createImageBitmap(await (await fetch(prepared.dataUrl)).blob());
  return {
    ms,
    longestTaskMs,
    size: [bitmap.width, bitmap.height],
    name: prepared.suggestion.name,
    color: prepared.suggestion.color,
    lightness: prepared.analysis.avgLightness,
    pageMeasureMs,
  };
}

(window as unknown as { __fabricBench: unknown }).__fabricBench = { once, fabricPhoto };
