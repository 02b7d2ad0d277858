// Starting and joining a session, in the dialog frame on the window layer. Their overlay sits just below the
// account window's, so a signed-out join can open the account window above it and come back.
import type { ReactNode } from 'react';
import { DialogFrame } from '../../ui';
import { useCopied } from './CollabBar';
import '../collab.css';

function CollabFrame(props: { title: string; className: string; onClose: () => void; children: ReactNode }) {
  return (
    <DialogFrame
      title={props.title}
      layer="window"
      overlayClassName="collab-overlay"
      className={`collab-dialog ${props.className}`}
      header={{ closeText: 'Close', closeClassName: 'btn btn-sm' }}
      bodyClassName="collab-dialog-body"
      onClose={props.onClose}
    >
      {props.children}
    </DialogFrame>
  );
}

interface StartCollabDialogProps {
  projectName: string;
  onStart: (projectName: string) => void;
  onClose: () => void;
  shareUrl: string | null;
  loading: boolean;
  /** The hook's error text, when starting failed. */
  error?: string | null;
}

export function StartCollabDialog({ projectName, onStart, onClose, shareUrl, loading, error }: StartCollabDialogProps) {
  const [copied, copy] = useCopied();
  return (
    <CollabFrame title="Start Collaboration" className="collab-dialog-start" onClose={onClose}>
      {shareUrl ? (
        <>
          <p>Share this link with your collaborator:</p>
          <div className="collab-link-row">
            <input
              className="account-input"
              readOnly
              value={shareUrl}
              onClick={(e) => e.currentTarget.select()}
              aria-label="Join link"
            />
            <button type="button" className="btn btn-primary" onClick={() => copy(shareUrl, false)}>
              {copied ? 'Copied!' : 'Copy'}
            </button>
          </div>
          <p className="collab-note">
            Your collaborator needs a Tessaline account to join. The session stays active until you end it.
          </p>
        </>
      ) : (
        <>
          <p>
            Share your project <strong>{projectName}</strong> with another quilter. They'll be able to see and edit the
            design in real time.
          </p>
          <button
            type="button"
            className="btn btn-primary collab-wide"
            disabled={loading}
            onClick={() => onStart(projectName)}
          >
            {loading ? 'Creating session...' : 'Create Share Link'}
          </button>
          {error && <p className="account-error">{error}</p>}
        </>
      )}
    </CollabFrame>
  );
}

interface JoinCollabDialogProps {
  error: string | null;
  onJoin: () => void;
  onClose: () => void;
  joining: boolean;
}

export function JoinCollabDialog({ error, onJoin, onClose, joining }: JoinCollabDialogProps) {
  return (
    <CollabFrame title="Join Collaboration" className="collab-dialog-join" onClose={onClose}>
      <div className="collab-join">
        <p>You've been invited to collaborate on a quilt design.</p>
        <button type="button" className="btn btn-primary collab-wide" disabled={joining} onClick={onJoin}>
          {joining ? 'Joining...' : 'Join Session'}
        </button>
        {error && <p className="account-error">{error}</p>}
      </div>
    </CollabFrame>
  );
}
