// The colour under a block where its regions leave the square uncovered: the wall cell's surface.

let cached: string | null = null;

/** The page's surface colour as the stylesheet sets it, read once. */
export function surfaceColour(el: Element): string {
  if (cached === null) {
    const v = typeof getComputedStyle === 'function' ? getComputedStyle(el).getPropertyValue('--color-surface') : '';
    cached = v.trim() || '#ffffff';
  }
  return cached;
}
