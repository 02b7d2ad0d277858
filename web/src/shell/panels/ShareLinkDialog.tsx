// "Share Design Link": a title, then the link made by the share hook. A share that could not be
// made says so; nothing half-made is offered as a link.
import { useState } from 'react';
import { copyToClipboard, type ShareLinks } from '../../cloud';
import type { Fabric, Wall } from '../../model';
import { DialogFrame } from '../../ui';

const SHARE_HEADER = {};

interface ShareLinkDialogProps {
  shares: Pick<ShareLinks, 'createShare' | 'sharing' | 'shareFailure'>;
  signedIn: boolean;
  wall: Wall;
  fabrics: Fabric[];
  onClose: () => void;
  /** Closes this dialog and opens the account dialog. */
  onSignIn?: () => void;
}

export function ShareLinkDialog({ shares, signedIn, wall, fabrics, onClose, onSignIn }: ShareLinkDialogProps) {
  const [title, setTitle] = useState('');
  const [link, setLink] = useState<string | null>(null);
  const [failed, setFailed] = useState(false);
  const trimmed = title.trim();

  const generate = async () => {
    setFailed(false);
    const made = await shares.createShare(trimmed, wall, fabrics);
    setLink(made);
    setFailed(made === null);
  };

  return (
    <DialogFrame
      title="Share Design Link"
      printable={false}
      className="share-modal"
      header={SHARE_HEADER}
      bodyClassName="share-body"
      onClose={onClose}
    >
      {link === null ? (
        <>
          <p className="share-lead">
            Generate a link anyone can use to view your quilt design.
            {!signedIn && <strong> Sign in to share your design.</strong>}
          </p>
          <input
            type="text"
            className="project-name-input share-title-input"
            placeholder="Design title (e.g. Spring Garden Quilt)"
            value={title}
            onChange={(e) => setTitle(e.target.value)}
          />
          <div className="share-actions">
            <button
              type="button"
              className="btn btn-primary"
              disabled={!trimmed || shares.sharing || !signedIn}
              onClick={generate}
            >
              {shares.sharing ? 'Generating...' : 'Generate Share Link'}
            </button>
            {!signedIn && onSignIn && (
              <button type="button" className="btn btn-sm share-sign-in" onClick={onSignIn}>
                Sign In
              </button>
            )}
          </div>
          {failed && (
            <p className="share-error" role="alert">
              {shares.shareFailure ?? 'No link was made: the design could not be shared. Please try again.'}
            </p>
          )}
        </>
      ) : (
        <>
          <p className="share-done">Link generated!</p>
          <div className="share-url-row">
            <input
              type="text"
              readOnly
              value={link}
              onClick={(e) => e.currentTarget.select()}
              aria-label="Share link"
            />
            <button type="button" className="btn btn-primary" onClick={() => void copyToClipboard(link)}>
              Copy
            </button>
          </div>
          <p className="share-note">Anyone with this link can view your design.</p>
        </>
      )}
    </DialogFrame>
  );
}
