import type { TabStripItem } from '../ui';

// The interface modes and left-panel tabs of the root.
export type AppMode = 'design' | 'finish' | 'applique';
export type SidebarTab = 'blocks' | 'fabrics';

export const MODE_TABS: readonly TabStripItem<AppMode>[] = [
  { id: 'design', label: 'Design', title: 'Design your quilt — pick blocks, assign fabrics, arrange the layout' },
  {
    id: 'finish',
    label: 'Finish',
    title: 'Add finishing touches — borders, sashing, export, and cutting instructions',
  },
  { id: 'applique', label: 'Appliqué', title: 'Layer appliqué shapes on top of your finished quilt design' },
];

export const LAYOUT_OPTIONS = [
  { value: 'straight', label: 'Straight Set' },
  { value: 'on-point', label: 'On Point' },
  { value: 'brick', label: 'Brick / Offset' },
] as const;

export const BLOCK_SIZES = [4, 6, 8, 10, 12, 16] as const;
