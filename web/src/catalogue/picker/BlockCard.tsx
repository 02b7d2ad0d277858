// One card of the picker: a block's drawing and name; click to choose it, drag it onto the wall.
// Memoised on flat props so typing a search redraws only the cards that come or go.
import { memo, useRef } from 'react';
import type { BlockTemplate } from '../../model';
import { type CardKind, cardTooltip } from '../picker-lists';
import { BlockPreview } from './BlockPreview';
import { startTemplateDrag } from './drag-image';

export interface CardEvents {
  pick(template: BlockTemplate, kind: CardKind): void;
  dragStart(template: BlockTemplate, kind: CardKind): void;
  /** Keeps a Wild Card: it joins the design's own templates and is chosen. */
  keep(template: BlockTemplate): void;
  share(template: BlockTemplate): void;
  remove(template: BlockTemplate): void;
}

interface BlockCardProps {
  template: BlockTemplate;
  kind: CardKind;
  selected: boolean;
  events: CardEvents;
  /** The seasonal card's month, for its tooltip. */
  month?: string;
  /** My Blocks: which of the share and remove buttons the card shows. */
  canShare?: boolean;
  canRemove?: boolean;
  /** Kept in the page but not shown: a search that drops a card and brings it back costs no redraw. */
  hidden?: boolean;
}

const CLASS: Record<CardKind, string> = {
  catalogue: 'block-card',
  custom: 'block-card block-card-custom',
  seasonal: 'block-card block-card-seasonal',
  wildcard: 'block-card wildcard-card',
};

function BlockCardImpl(props: BlockCardProps) {
  const { template, kind, selected, events, month, hidden } = props;
  const ref = useRef<HTMLDivElement>(null);
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: the drag belongs to the whole card; its button inside is the control for keyboard and click
    <div
      ref={ref}
      className={selected ? `${CLASS[kind]} selected` : CLASS[kind]}
      title={cardTooltip(template, kind, month)}
      data-template-id={template.id}
      hidden={hidden}
      draggable
      onDragStart={(e) => {
        startTemplateDrag(e, template.id, ref.current);
        events.dragStart(template, kind);
      }}
    >
      <button
        type="button"
        className="block-card-pick"
        aria-pressed={selected}
        aria-label={template.name}
        onClick={() => events.pick(template, kind)}
      >
        <BlockPreview template={template} />
        <span className="block-name">{template.name}</span>
      </button>
      {(props.canShare || props.canRemove) && <CustomActions {...props} />}
    </div>
  );
}

// The buttons sit beside the card's own button, so a press on them never chooses the card.
function CustomActions({ template, events, canShare, canRemove }: BlockCardProps) {
  return (
    <div className="custom-block-actions">
      {canShare && (
        <button
          type="button"
          className="custom-block-btn"
          title="Share this block with the community"
          onClick={() => events.share(template)}
        >
          Share
        </button>
      )}
      {canRemove && (
        <button
          type="button"
          className="custom-block-btn custom-block-btn-delete"
          title="Remove this block from your library"
          aria-label={`Remove ${template.name} from your library`}
          onClick={() => events.remove(template)}
        >
          ×
        </button>
      )}
    </div>
  );
}

export const BlockCard = memo(BlockCardImpl);
