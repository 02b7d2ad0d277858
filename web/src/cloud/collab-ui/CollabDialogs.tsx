// Starting and joining a session, on the shared window frame. Their overlay sits just below the
// account window's, so a signed-out join can open the account window above it and come back.
import type { ReactNode } from 'react';
import { useCopied } from './CollabBar';
import '../collab.css';

function CollabFrame(props: { title: string; width: number; onClose: () => void; children: ReactNode }) {
  return (
    // biome-ignore lint/a11y/useKeyWithClickEvents lint/a11y/noStaticElementInteractions: a pointer click beside the window dismisses it; its Close button is the keyboard's way out
    <div
      className="pattern-tracer-overlay collab-overlay"
      onClick={(e) => {
        if (e.target === e.currentTarget) props.onClose();
      }}
    >
      <div
        className="pattern-tracer collab-dialog"
        style={{ maxWidth: props.width }}
        role="dialog"
        aria-label={props.title}
      >
        <div className="pattern-tracer-header">
          <h2>{props.title}</h2>
          <button type="button" className="btn btn-sm" onClick={props.onClose}>
            Close
          </button>
        </div>
        <div className="collab-dialog-body">{props.children}</div>
      </div>
    </div>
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
    <CollabFrame title="Start Collaboration" width={440} onClose={onClose}>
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
    <CollabFrame title="Join Collaboration" width={400} onClose={onClose}>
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
