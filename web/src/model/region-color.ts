// A region's own colour comes from outside the page as often as not (a design file, a share, the
// gallery, a template made in the studio) and is written into SVG fill attributes and PDF colour
// calls. Only the one form every painter understands the same way passes; anything else reads as
// no colour, so the painter's own grey shows instead.
const HEX_COLOR = /^#[0-9a-fA-F]{6}$/;

/** The colour as "#" and six hex digits, or undefined when it is absent or of any other form. */
export function regionColor(value: unknown): string | undefined {
  return typeof value === 'string' && HEX_COLOR.test(value) ? value : undefined;
}
