// The help's tips. Each item is a short text whose only markup is <strong>; `helpSegments` splits
// it into plain and strong pieces, so the help draws elements and never hands text to the page as HTML.

export interface HelpSection {
  title: string;
  items: readonly string[];
}

export const HELP_SECTIONS: readonly HelpSection[] = [
  {
    title: 'Getting Started',
    items: [
      'Pick a block from the <strong>Block Picker</strong> on the left, then click an empty cell on the wall to place it',
      'Use <strong>Fill All</strong> to place the same block in every cell at once',
      'Resize your quilt with the <strong>Rows/Cols</strong> controls at the top',
    ],
  },
  {
    title: 'Adding Fabric',
    items: [
      'Switch to the <strong>Fabric</strong> tab and click <strong>+ Add Fabric</strong> to upload photos of your real fabric',
      'You can also take a photo directly with <strong>Camera</strong>',
      'Click a fabric swatch to select it, then click any block region to fill it',
      '<strong>Right-click</strong> a filled region to remove its fabric',
    ],
  },
  {
    title: 'Editing Blocks',
    items: [
      'Click a placed block to select it — use <strong>Rotate</strong>, <strong>Flip</strong>, <strong>Duplicate</strong> in the toolbar',
      "<strong>Stamp to All</strong> copies one block's fabrics to all blocks with the same pattern — fill once, apply everywhere",
      '<strong>Double-click</strong> a block to clear all its fabrics',
      '<strong>Ctrl+Z</strong> to undo, <strong>Ctrl+Y</strong> to redo',
    ],
  },
  {
    title: 'Finishing Your Quilt',
    items: [
      'Switch to <strong>Finish</strong> mode for export, yardage, cut lists, and sharing tools',
      '<strong>Yardage Calculator</strong> — estimates how much fabric you need',
      '<strong>Share Link</strong> — create a link others can view your design with',
      '<strong>Print</strong> — opens a print-friendly view with fabric legend',
    ],
  },
  {
    title: 'More Features',
    items: [
      '<strong>Block Studio</strong> — design custom blocks, trace from photos, or AI pattern match',
      '<strong>Pattern Tracer</strong> — upload a block photo and AI detects the pieces automatically',
      '<strong>Quilt Coach</strong> — real-time design tips powered by AI',
      '<strong>Snapshots</strong> — save versions of your design to compare side by side',
      '<strong>Paper Piecing</strong> — generate printable FPP templates with sewing order',
      '<strong>Assembly Guide</strong> — step-by-step sewing instructions for your layout',
      '<strong>Photo Mosaic</strong> — turn any photo into a quilt mosaic pattern',
      '<strong>PDF Export</strong> — full design + yardage + fabric legend in one PDF',
    ],
  },
  {
    title: 'Keyboard Shortcuts',
    items: ['<strong>Ctrl+Z</strong> / <strong>Ctrl+Y</strong> — Undo / Redo'],
  },
];

export interface HelpSegment {
  text: string;
  strong: boolean;
}

/** The item's pieces in order; anything but the <strong> pair stays text, as written. */
export function helpSegments(item: string): HelpSegment[] {
  const out: HelpSegment[] = [];
  for (const [i, piece] of item.split(/<strong>(.*?)<\/strong>/).entries()) {
    if (piece) out.push({ text: piece, strong: i % 2 === 1 });
  }
  return out;
}
