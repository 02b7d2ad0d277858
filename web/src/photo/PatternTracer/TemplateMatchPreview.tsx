// A template drawn in the match colours, for the pattern tracer's cards and search results.
import { memo } from 'react';
import type { BlockTemplate } from '../../model';

export const MATCH_PREVIEW_COLORS = ['#5b8fb9', '#e8c07d', '#b85c5c', '#7dba7d', '#9b7dba', '#ba9b7d'] as const;

function TemplateMatchPreviewImpl({ template, size = 80 }: { template: BlockTemplate; size?: number }) {
  return (
    <svg
      className="match-preview"
      width={size}
      height={size}
      viewBox={template.viewBox || '0 0 300 300'}
      style={{ border: '2px solid #ddd', borderRadius: 8, background: '#fff' }}
    >
      <title>{template.name}</title>
      {template.regions.map((r, i) => (
        <path key={r.id} d={r.path} fill={MATCH_PREVIEW_COLORS[i % 6]} stroke="#333" strokeWidth={1} />
      ))}
    </svg>
  );
}

export const TemplateMatchPreview = memo(TemplateMatchPreviewImpl);
