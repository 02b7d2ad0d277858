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

/**
 * The on-point setting's plain fill, which lies under every diamond: a live block there sits on it
 * (a setting of a photo is near enough under the hover's dimming).
 */
export const SETTING_PLAIN = '#f5f0eb';
