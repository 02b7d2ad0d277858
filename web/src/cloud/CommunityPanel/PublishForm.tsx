// The panel's publish form for a block of the design or for the design itself. A failed publish
// says so and keeps everything typed.
import type { BlockTemplate } from '../../model';
import { BlockPreview } from './CommunityCards';

export interface PublishDraft {
  description: string;
  tags: string;
  name: string;
  blockId: string | null;
}

interface PublishFormProps {
  kind: 'block' | 'design';
  draft: PublishDraft;
  onDraft(patch: Partial<PublishDraft>): void;
  customTemplates: BlockTemplate[];
  publishing: boolean;
  failed: boolean;
  /** Said in place of the plain failure when more is known (the device clock). */
  failure?: string | null;
  onPublish(): void;
  onCancel(): void;
}

export function PublishForm({
  kind,
  draft,
  onDraft,
  customTemplates,
  publishing,
  failed,
  failure,
  onPublish,
  onCancel,
}: PublishFormProps) {
  return (
    <div className="community-publish-form">
      <h3>Publish {kind === 'block' ? 'a Block' : 'Your Design'}</h3>
      {kind === 'block' ? (
        <>
          <p>Select a custom block to share:</p>
          {customTemplates.length === 0 ? (
            <p className="empty-hint">No custom blocks to share. Create one in the Block Designer first.</p>
          ) : (
            <div className="community-publish-block-grid">
              {customTemplates.map((t) => (
                <button
                  key={t.id}
                  type="button"
                  className={`community-publish-block-item${draft.blockId === t.id ? ' selected' : ''}`}
                  onClick={() => onDraft({ blockId: t.id })}
                >
                  <BlockPreview template={t} size={56} />
                  <span>{t.name}</span>
                </button>
              ))}
            </div>
          )}
        </>
      ) : (
        <input
          className="community-input"
          placeholder="Design name"
          maxLength={100}
          value={draft.name}
          onChange={(e) => onDraft({ name: e.target.value })}
        />
      )}
      <input
        className="community-input"
        placeholder="Description (optional)"
        maxLength={500}
        value={draft.description}
        onChange={(e) => onDraft({ description: e.target.value })}
      />
      <input
        className="community-input"
        placeholder="Tags (comma-separated: star, modern, beginner)"
        maxLength={200}
        value={draft.tags}
        onChange={(e) => onDraft({ tags: e.target.value })}
      />
      <div className="community-publish-actions">
        <button
          type="button"
          className="btn btn-primary"
          disabled={publishing || (kind === 'block' && !draft.blockId)}
          onClick={onPublish}
        >
          {publishing ? 'Publishing...' : 'Publish to Community'}
        </button>
        <button type="button" className="btn" onClick={onCancel}>
          Cancel
        </button>
      </div>
      {failed && (
        <p className="account-error" role="alert">
          {failure ?? 'Publishing failed. Your entry was not shared; please try again.'}
        </p>
      )}
    </div>
  );
}
