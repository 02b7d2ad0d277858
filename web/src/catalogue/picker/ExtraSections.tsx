// The seasonal and holiday blocks (this month first) and the Wild Card with its keep step.
import { memo, useMemo, useState } from 'react';
import type { BlockTemplate } from '../../model';
import { SEASONAL_TEMPLATES, seasonalTemplatesCurrentFirst } from '../block-templates';
import { seasonalGroups, wildCardNote } from '../picker-lists';
import { generateWildCard, type RandomSource } from '../wild-card';
import { BlockCard, type CardEvents } from './BlockCard';

interface SectionProps {
  selectedTemplateId: string | null;
  events: CardEvents;
}

function SeasonalSectionImpl({ selectedTemplateId, events }: SectionProps) {
  const [open, setOpen] = useState(false);
  // Reading the month name is slow enough to matter on every keystroke of the search; the order
  // is worked out each time the list is opened.
  const groups = useMemo(() => (open ? seasonalGroups(seasonalTemplatesCurrentFirst()) : []), [open]);
  return (
    <div className="seasonal-section">
      <button type="button" className="btn seasonal-toggle" aria-expanded={open} onClick={() => setOpen(!open)}>
        <span className="seasonal-icon" aria-hidden="true">
          🍁
        </span>
        <span>{open ? 'Hide Seasonal Blocks' : 'Seasonal & Holiday Blocks'}</span>
        <span className="count-badge">{SEASONAL_TEMPLATES.length}</span>
      </button>
      {open && (
        <div className="seasonal-blocks-list">
          {groups.map((group) => (
            <div key={group.month} className="seasonal-month-group">
              <div className="seasonal-month-label">{group.month}</div>
              <div className="block-grid">
                {group.rows.map(({ template, month }) => (
                  <BlockCard
                    key={template.id}
                    template={template}
                    kind="seasonal"
                    month={month}
                    selected={template.id === selectedTemplateId}
                    events={events}
                  />
                ))}
              </div>
            </div>
          ))}
        </div>
      )}
    </div>
  );
}

interface WildCardProps extends SectionProps {
  /** Keeps the preview: it joins the design's own templates and is chosen. */
  onKeep?: (template: BlockTemplate) => void;
  /** The generator's random numbers; the platform's unless a test feeds its own. */
  random?: RandomSource;
}

function WildCardSectionImpl({ selectedTemplateId, events, onKeep, random }: WildCardProps) {
  const [preview, setPreview] = useState<BlockTemplate | null>(null);
  return (
    <div className="wildcard-section">
      <div className="wildcard-header">
        <span className="wildcard-label">Wild Card</span>
        <button type="button" className="btn wildcard-generate" onClick={() => setPreview(generateWildCard(random))}>
          {preview ? 'Regenerate' : 'Generate'}
        </button>
      </div>
      {preview ? (
        <div className="wildcard-preview">
          <BlockCard template={preview} kind="wildcard" selected={preview.id === selectedTemplateId} events={events} />
          <div className="wildcard-side">
            {onKeep && (
              <button
                type="button"
                className="btn btn-primary wildcard-keep"
                title="Save this block to your library permanently"
                onClick={() => {
                  onKeep(preview);
                  setPreview(null);
                }}
              >
                Keep This Block
              </button>
            )}
            <p className="wildcard-hint">{wildCardNote(preview)}</p>
          </div>
        </div>
      ) : (
        <p className="wildcard-hint">Generate a random geometric block to shake things up.</p>
      )}
    </div>
  );
}

// Neither section changes while the user types a search; the memos keep them out of that work.
export const SeasonalSection = memo(SeasonalSectionImpl);
export const WildCardSection = memo(WildCardSectionImpl);
