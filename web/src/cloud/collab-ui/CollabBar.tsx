// The strip under the header while in a session: who the partner is, the join link to copy, and
// End Session (owner) or Leave (guest). A design that could not be written shows here.
import { useEffect, useState } from 'react';
import { copyWithFallback } from '../clipboard';
import type { CollabApi } from '../tool-props';
import '../collab.css';

export function useCopied(): [boolean, (text: string, fallback: boolean) => void] {
  const [copied, setCopied] = useState(false);
  useEffect(() => {
    if (!copied) return;
    const t = setTimeout(() => setCopied(false), 2000);
    return () => clearTimeout(t);
  }, [copied]);
  const copy = (text: string, fallback: boolean) => {
    const run = fallback ? copyWithFallback(text) : navigator.clipboard.writeText(text).then(() => true);
    run.then(
      (ok) => (ok || fallback) && setCopied(true),
      () => {},
    );
  };
  return [copied, copy];
}

export function CollabBar({ collab }: { collab: CollabApi }) {
  const [copied, copy] = useCopied();
  const { session, isOwner } = collab;
  if (!session) return null;
  const partner = isOwner ? session.collaboratorName : session.ownerName;
  const connected = isOwner ? !!session.collaboratorId : true;
  const name = partner ?? 'Collaborator';
  const text = connected ? `Collaborating with ${name}` : 'Waiting for collaborator...';
  return (
    <div className="collab-bar" role="status">
      <div className="collab-bar-status">
        <span className="collab-dot" style={{ background: connected ? '#4CAF50' : '#FFC107' }} />
        <span className="collab-bar-text" title={text}>
          {connected ? (
            <>
              Collaborating with <bdi>{name}</bdi>
            </>
          ) : (
            text
          )}
        </span>
        {collab.writeError && <span className="collab-bar-error">{collab.writeError}</span>}
        {collab.notice && (
          <span className="collab-bar-error" role="alert">
            {collab.notice}
          </span>
        )}
      </div>
      <div className="collab-bar-actions">
        {collab.shareUrl && (
          <button type="button" className="btn btn-sm" onClick={() => copy(collab.shareUrl as string, true)}>
            {copied ? 'Copied!' : 'Copy Link'}
          </button>
        )}
        {isOwner ? (
          <button type="button" className="btn btn-sm btn-danger" onClick={() => void collab.endSession()}>
            End Session
          </button>
        ) : (
          <button type="button" className="btn btn-sm" onClick={() => void collab.leaveSession()}>
            Leave
          </button>
        )}
      </div>
    </div>
  );
}
