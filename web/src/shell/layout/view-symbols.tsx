// The zoom row's symbols, drawn rather than taken from a font: the full-screen sign (U+26F6) is in
// none of the fonts the desktop program meets, which draw it as an empty box. Each is a 16 px
// picture in the button's text colour; the button's title names it.
export type ViewSymbolName = 'reset-pan' | 'fullscreen' | 'exit-fullscreen';

const PATHS: Record<ViewSymbolName, string> = {
  // An open circle with its arrowhead at the top left, turning anticlockwise.
  'reset-pan': 'M4.2 5.2A5.5 5.5 0 1 1 2.5 9 M1.6 2.4 4.2 5.2 7.4 4.4',
  // Four corners of a frame.
  fullscreen: 'M2 6V2h4 M10 2h4v4 M14 10v4h-4 M6 14H2v-4',
  // A heavy cross.
  'exit-fullscreen': 'M3.5 3.5l9 9 M12.5 3.5l-9 9',
};

export function ViewSymbol({ name }: { name: ViewSymbolName }) {
  return (
    <svg
      className="view-symbol"
      data-symbol={name}
      width="16"
      height="16"
      viewBox="0 0 16 16"
      fill="none"
      stroke="currentColor"
      strokeWidth={name === 'exit-fullscreen' ? 2.6 : 1.8}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
    >
      <path d={PATHS[name]} />
    </svg>
  );
}
