// One card of the picker: a block's drawing and name; click to choose it, drag it onto the wall.
// Memoised on flat props so typing a search redraws only the cards that come or go.
import { memo, type ReactNode, useRef } from 'react';
import type { BlockTemplate } from '../../model';
import { type CardKind, cardTooltip } from '../picker-lists';
import { BlockPreview } from './BlockPreview';
import { startTemplateDrag } from './drag-image';

export interface CardEvents {
  pick(template: BlockTemplate, kind: CardKind): void;
  dragStart(template: BlockTemplate, kind: CardKind): void;
}

interface BlockCardProps {
  template: BlockTemplate;
  kind: CardKind;
  selected: boolean;
  events: CardEvents;
  /** The seasonal card's month, for its tooltip. */
  month?: string;
  /** My Blocks: the share and remove buttons. */
  actions?: ReactNode;
}

const CLASS: Record<CardKind, string> = {
  catalogue: 'block-card',
  custom: 'block-card block-card-custom',
  seasonal: 'block-card block-card-seasonal',
  wildcard: 'block-card wildcard-card',
};

function BlockCardImpl({ template, kind, selected, events, month, actions }: BlockCardProps) {
  const ref = useRef<HTMLDivElement>(null);
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: the drag belongs to the whole card; its button inside is the control for keyboard and click
    <div
      ref={ref}
      className={selected ? `${CLASS[kind]} selected` : CLASS[kind]}
      title={cardTooltip(template, kind, month)}
      data-template-id={template.id}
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
      {actions}
    </div>
  );
}

export const BlockCard = memo(BlockCardImpl);
