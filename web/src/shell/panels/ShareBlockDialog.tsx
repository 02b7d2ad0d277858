// "Share Block to Community", from the block picker's share action: a preview of the block, a
// description and tags, then one publish. The community hook cuts and cleans the texts and
// reports its own failures; this dialog closes whatever the result.
import { useState } from 'react';
import { PASTEL_PALETTE } from '../../catalogue';
import type { BlockTemplate } from '../../model';
import { DialogFrame } from '../../ui';

export const SHARE_PREVIEW_COLORS = PASTEL_PALETTE.slice(0, 5);

/** The tag text split at commas, each trimmed, empty pieces dropped. */
export const shareBlockTags = (text: string): string[] =>
  text
    .split(',')
    .map((t) => t.trim())
    .filter(Boolean);

interface ShareBlockDialogProps {
  template: BlockTemplate;
  publishBlock(template: BlockTemplate, description: string, tags: string[]): Promise<string | null>;
  onClose: () => void;
}

export function ShareBlockDialog({ template, publishBlock, onClose }: ShareBlockDialogProps) {
  const [description, setDescription] = useState('');
  const [tags, setTags] = useState('');
  const [busy, setBusy] = useState(false);

  const publishSharedBlock = async () => {
    setBusy(true);
    await publishBlock(template, description, shareBlockTags(tags));
    setBusy(false);
    onClose();
  };

  return (
    <DialogFrame
      title="Share Block to Community"
      layer="prompt"
      className="share-block-modal"
      header={false}
      bodyClassName={null}
      onClose={onClose}
    >
      <h3>Share Block to Community</h3>
      <div className="share-block-preview">
        <svg width={100} height={100} viewBox={template.viewBox} aria-hidden="true">
          {template.regions.map((r, i) => (
            <path
              key={r.id}
              d={r.path}
              fill={SHARE_PREVIEW_COLORS[i % SHARE_PREVIEW_COLORS.length]}
              stroke="#666"
              strokeWidth={1.5}
            />
          ))}
        </svg>
        <div>
          <strong>{template.name}</strong>
          <div className="share-block-count">{template.regions.length} regions</div>
        </div>
      </div>
      <label className="share-block-label">
        Description (optional)
        <textarea
          className="share-block-textarea"
          rows={2}
          placeholder="Tell others about this block..."
          value={description}
          onChange={(e) => setDescription(e.target.value)}
        />
      </label>
      <label className="share-block-label">
        Tags (comma separated)
        <input
          className="share-block-input"
          placeholder="e.g. star, modern, foundation"
          value={tags}
          onChange={(e) => setTags(e.target.value)}
        />
      </label>
      <div className="share-block-actions">
        <button type="button" className="btn btn-primary" disabled={busy} onClick={publishSharedBlock}>
          {busy ? 'Publishing...' : 'Publish to Community'}
        </button>
        <button type="button" className="btn" onClick={onClose}>
          Cancel
        </button>
      </div>
    </DialogFrame>
  );
}
