// A template's drawing for cards: regions in paint order, each in its own colour or the palette's
// colour for its place, outlined so every piece shows.
import { memo } from 'react';
import { regionColor, type BlockTemplate } from '../../model';
import { pastelAt } from '../palettes';

function BlockPreviewImpl({ template }: { template: BlockTemplate }) {
  return (
    <svg
      className="block-preview-svg"
      viewBox={template.viewBox}
      aria-hidden="true"
      preserveAspectRatio="xMidYMid meet"
    >
      {template.regions.map((r, i) => (
        <path key={r.id} d={r.path} fill={regionColor(r.defaultColor) ?? pastelAt(i)} stroke="#666" strokeWidth={1} />
      ))}
    </svg>
  );
}

export const BlockPreview = memo(BlockPreviewImpl);
