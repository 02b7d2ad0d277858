// How the wall paints a fabric's photo in CSS. Which addresses may be drawn at all is the
// model's rule (`drawableImageAddress`), asked by every room that shows a fabric.
import { cssImageUrl } from '../model';

// Escaping an address copies the whole inline picture; a sashed 40 x 40 wall asks for the same
// one or two backgrounds over six thousand times a render.
const CACHE_SIZE = 64;
const cssCache = new Map<string, string | null>();

function cachedCssUrl(url: string): string | null {
  let css = cssCache.get(url);
  if (css === undefined) {
    css = cssImageUrl(url);
    if (cssCache.size >= CACHE_SIZE) cssCache.clear();
    cssCache.set(url, css);
  }
  return css;
}

/** A CSS background that covers its box with the photo, or the given colour when it cannot be drawn. */
export function fabricBackground(url: string | null | undefined, fallback: string): string {
  const css = typeof url === 'string' ? cachedCssUrl(url) : null;
  return css === null ? fallback : `${css} center/cover`;
}
