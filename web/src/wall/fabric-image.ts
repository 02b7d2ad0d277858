// How the wall paints a fabric's photo in CSS. Which addresses may be drawn at all is the
// model's rule (`drawableImageAddress`), asked by every room that shows a fabric.
import { cssImageUrl } from '../model';

/** A CSS background that covers its box with the photo, or the given colour when it cannot be drawn. */
export function fabricBackground(url: string | null | undefined, fallback: string): string {
  const css = cssImageUrl(url);
  return css === null ? fallback : `${css} center/cover`;
}
