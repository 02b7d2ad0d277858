// The gallery's cards. Everything on them comes from other users: names, descriptions and tags
// are drawn as text only, and block previews draw only path data of a checked template.
import type { BlockTemplate } from '../../model';
import type { CommunityBlock, CommunityDesign } from '../tool-props';

// The first ten colours of the catalogue's pastel palette; this room may not import the catalogue.
const PREVIEW_COLORS = [
  '#7eb8d0',
  '#e8a87c',
  '#d4e09b',
  '#f6c9d0',
  '#c4a7d7',
  '#a8d8ea',
  '#ffd6a5',
  '#caffbf',
  '#bdb2ff',
  '#ffc6ff',
];

export function BlockPreview({ template, size = 80 }: { template: BlockTemplate; size?: number }) {
  return (
    <svg width={size} height={size} viewBox={template.viewBox} className="community-block-preview" aria-hidden="true">
      {template.regions.map((r, i) => (
        <path key={r.id} d={r.path} fill={PREVIEW_COLORS[i % PREVIEW_COLORS.length]} stroke="#666" strokeWidth={1} />
      ))}
    </svg>
  );
}

interface CardActions {
  /** The card whose question is open. */
  askingId: string | null;
  onAsk(id: string | null): void;
  ownUid: string | null;
  onTag(tag: string): void;
}

function Tags({ tags, onTag }: { tags: string[]; onTag(tag: string): void }) {
  if (!tags.length) return null;
  return (
    <div className="community-card-tags">
      {tags.map((t) => (
        <button key={t} type="button" className="community-tag" title={t} onClick={() => onTag(t)}>
          {t}
        </button>
      ))}
    </div>
  );
}

function Question({ text, onYes, onNo }: { text: string; onYes(): void; onNo(): void }) {
  return (
    <span className="community-confirm">
      {text}
      <button type="button" className="btn btn-sm btn-primary" onClick={onYes}>
        Yes
      </button>
      <button type="button" className="btn btn-sm" onClick={onNo}>
        No
      </button>
    </span>
  );
}

/** "Add to Library" or "Use Layout" with its question, and Remove on the user's own cards. */
function Actions(
  props: CardActions & {
    id: string;
    authorUid: string;
    label: string;
    question: string;
    onYes(): void;
    onRemove(id: string): void;
  },
) {
  const { id, askingId, onAsk } = props;
  return (
    <div className="community-card-actions">
      {askingId === id ? (
        <Question
          text={props.question}
          onYes={() => {
            props.onYes();
            onAsk(null);
          }}
          onNo={() => onAsk(null)}
        />
      ) : (
        <button type="button" className="btn btn-sm" onClick={() => onAsk(id)}>
          {props.label}
        </button>
      )}
      {props.ownUid !== null && props.authorUid === props.ownUid && (
        <button type="button" className="btn btn-sm community-delete-btn" onClick={() => props.onRemove(id)}>
          Remove
        </button>
      )}
    </div>
  );
}

interface Card<T> extends CardActions {
  record: T;
  onImport(record: T): void;
  onRemove(id: string): void;
}

export function BlockCard({ record, onImport, onRemove, ...actions }: Card<CommunityBlock>) {
  return (
    <div className="community-pattern-card">
      <BlockPreview template={record.template} />
      <div className="community-card-body">
        <div className="community-card-title">{record.template.name}</div>
        <div className="community-card-author">
          by <bdi>{record.authorName}</bdi>
        </div>
        {record.description && <div className="community-card-desc">{record.description}</div>}
        <Tags tags={record.tags} onTag={actions.onTag} />
        <Actions
          {...actions}
          id={record.id}
          authorUid={record.authorUid}
          label="Add to Library"
          question="Add to your library?"
          onYes={() => onImport(record)}
          onRemove={onRemove}
        />
      </div>
    </div>
  );
}

export function DesignCard({ record, onImport, onRemove, ...actions }: Card<CommunityDesign>) {
  const { wall } = record;
  return (
    <div className="community-pattern-card">
      <div className="community-design-tile" aria-hidden="true">
        {wall.rows}×{wall.cols}
      </div>
      <div className="community-card-body">
        <div className="community-card-title">{record.name}</div>
        <div className="community-card-author">
          by <bdi>{record.authorName}</bdi>
        </div>
        <div className="community-card-meta">
          {wall.rows}×{wall.cols} · {wall.blocks.length} blocks · {wall.layout}
        </div>
        {record.description && <div className="community-card-desc">{record.description}</div>}
        <Tags tags={record.tags} onTag={actions.onTag} />
        <Actions
          {...actions}
          id={record.id}
          authorUid={record.authorUid}
          label="Use Layout"
          question="Replace current layout?"
          onYes={() => onImport(record)}
          onRemove={onRemove}
        />
      </div>
    </div>
  );
}
