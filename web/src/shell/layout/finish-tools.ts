// The Finish panel's tool buttons, in their order. Each names the root action it runs.
export type FinishAction =
  | 'yardage'
  | 'cutList'
  | 'shoppingList'
  | 'assembly'
  | 'paperPiecing'
  | 'exportPNG'
  | 'exportPDF'
  | 'print'
  | 'saveFile'
  | 'openFile'
  | 'snapshots'
  | 'shareLink'
  | 'designBlock'
  | 'templates'
  | 'tracePattern'
  | 'colorWorkshop'
  | 'colorPalette';

export interface FinishTool {
  action: FinishAction;
  label: string;
  icon: string;
  title: string;
}

export const FINISH_TOOLS: readonly FinishTool[] = [
  { action: 'yardage', label: 'Yardage Calculator', icon: '📐', title: 'Calculate fabric yardage for this design' },
  { action: 'cutList', label: 'Cut List', icon: '✂', title: 'Generate a cut list with shapes, sizes, and quantities' },
  { action: 'shoppingList', label: 'Shopping List', icon: '🛒', title: 'Generate a printable fabric shopping list' },
  { action: 'assembly', label: 'Assembly Guide', icon: '🧵', title: 'Step-by-step sewing assembly instructions' },
  {
    action: 'paperPiecing',
    label: 'Paper Piecing',
    icon: '📐',
    title: 'Generate foundation paper piecing (FPP) templates with intelligent sewing order',
  },
  { action: 'exportPNG', label: 'Export PNG', icon: '💾', title: 'Download the quilt design as a PNG image' },
  {
    action: 'exportPDF',
    label: 'Export PDF',
    icon: '📄',
    title: 'Export a full PDF with design, fabric legend, yardage, and cutting instructions',
  },
  { action: 'print', label: 'Print', icon: '🖨', title: 'Print a reference sheet with your design and fabric list' },
  {
    action: 'saveFile',
    label: 'Save File',
    icon: '📁',
    title: 'Save project as a .tessaline file to share or back up',
  },
  { action: 'openFile', label: 'Open File', icon: '📂', title: 'Open a .tessaline project file' },
  { action: 'snapshots', label: 'Snapshots', icon: '📷', title: 'Save and compare design versions' },
  {
    action: 'shareLink',
    label: 'Share Link',
    icon: '🔗',
    title: 'Generate a shareable link to send your design to a friend or quilt guild',
  },
];

export const CREATE_TOOLS: readonly FinishTool[] = [
  { action: 'designBlock', label: 'Design Block', icon: '✏', title: 'Design your own custom block pattern' },
  { action: 'templates', label: 'Templates', icon: '🎨', title: 'Load a pre-made quilt layout as a starting point' },
  {
    action: 'tracePattern',
    label: 'Trace Pattern',
    icon: '🔍',
    title: 'Upload a pattern image and trace regions to fill with fabric',
  },
  {
    action: 'colorWorkshop',
    label: 'Color Workshop',
    icon: '🎨',
    title: 'Pick color palettes and paint block regions with harmonious colors',
  },
  {
    action: 'colorPalette',
    label: 'Color Palette',
    icon: '🌈',
    title: 'Explore color relationships and find matching fabrics',
  },
];
