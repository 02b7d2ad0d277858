// The floor the wall is measured against: a plain page of SVG with the same block paths and one
// pattern per region holding its fabric photo, written straight into the document with no
// framework, no handlers and no state. The application's wall should draw no slower than this.
import { findTemplate } from '../../src/catalogue';
import { pathBounds } from '../../src/wall';

const nextFrame = () => new Promise<void>((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

function blockMarkup(templateId: string, r: number, c: number, size: number, photos: string[]): string {
  const t = findTemplate(templateId);
  if (!t) throw new Error(`no template ${templateId}`);
  const three = [0, 1, 2].map((k) => (r * 7 + c * 3 + k * 13) % photos.length);
  const defs: string[] = [];
  const paths: string[] = [];
  t.regions.forEach((reg, i) => {
    const b = pathBounds(reg.path);
    const id = `f${r}-${c}-${i}`;
    const photo = three[i < 4 ? 0 : i % 2 ? 1 : 2];
    defs.push(
      `<pattern id="${id}" patternUnits="userSpaceOnUse" x="${b.x}" y="${b.y}" width="${b.width}" height="${b.height}"><image data-p="${photo}" width="${b.width}" height="${b.height}" preserveAspectRatio="xMidYMid slice"/></pattern>`,
    );
    paths.push(`<path d="${reg.path}" fill="url(#${id})" stroke="#555" stroke-width="1.5"/>`);
  });
  return `<svg width="${size}" height="${size}" viewBox="${t.viewBox}" preserveAspectRatio="none"><defs>${defs.join('')}</defs>${paths.join('')}</svg>`;
}

/** Draws a side x side wall of size-pixel blocks and resolves with the time until the next frame after it is in the document. */
export async function drawFloor(
  side: number,
  photos: string[],
  templateId: string,
  size: number,
): Promise<{ ms: number; patterns: number }> {
  const cells: string[] = [];
  for (let r = 0; r < side; r++) for (let c = 0; c < side; c++) cells.push(blockMarkup(templateId, r, c, size, photos));
  const html = `<div style="display:grid;grid-template-columns:repeat(${side},${size}px);gap:2px;width:1000px;height:900px;overflow:auto">${cells.join('')}</div>`;
  const host = document.getElementById('root');
  if (!host) throw new Error('no #root');
  const t0 = performance.now();
  host.innerHTML = html;
  // Each photo address is one string set on every image that shows it, as a page's script would.
  for (const img of host.querySelectorAll('image'))
    img.setAttribute('href', photos[Number(img.getAttribute('data-p'))]);
  await nextFrame();
  return { ms: performance.now() - t0, patterns: host.querySelectorAll('pattern').length };
}
