// The Trace view: a photo (or a resumed draft) traced by hand into a new block template.
import { useEffect, useRef, useState } from 'react';
import { isImageDataUrl, type BlockTemplate } from '../../model';
import { readPhotoFile } from '../photo-file';
import { tracedTemplate } from '../trace/board-ops';
import { useTraceDrafts, type TraceDrafts } from '../trace/use-trace-drafts';
import { useCloudUser } from '../use-cloud-user';
import { CropView } from './CropView';
import { TraceBoard } from './TraceBoard';
import { TracePreview } from './TracePreview';
import { useTraceBoard, type TraceBoardState } from './use-trace-board';

function DraftList({ drafts, onResume }: { drafts: TraceDrafts; onResume: TraceBoardState['resume'] }) {
  return (
    <div className="tracer-drafts">
      <h4>Saved Drafts {drafts.loading && <span className="tracer-loading">loading...</span>}</h4>
      {!drafts.loading && drafts.drafts.length === 0 && <p>No drafts yet. Start tracing and save your progress.</p>}
      {drafts.drafts.map((d) => (
        <div key={d.id} className="tracer-draft">
          {isImageDataUrl(d.imageUrl) && <img src={d.imageUrl} alt="" className="tracer-draft-thumb" />}
          <div className="tracer-draft-text">
            <div className="tracer-draft-name">{d.name}</div>
            <div className="tracer-draft-meta">
              {d.lines.length} lines · {new Date(d.updatedAt).toLocaleDateString()}
            </div>
          </div>
          <button type="button" className="tracer-btn" onClick={() => onResume(d)}>
            Resume
          </button>
          <button
            type="button"
            className="tracer-btn"
            style={{ color: '#e74c3c' }}
            aria-label={`Delete ${d.name}`}
            onClick={() => void drafts.remove(d.id)}
          >
            X
          </button>
        </div>
      ))}
    </div>
  );
}

function UploadView({ b, drafts, signedIn }: { b: TraceBoardState; drafts: TraceDrafts; signedIn: boolean }) {
  const input = useRef<HTMLInputElement>(null);
  const [error, setError] = useState('');
  const choose = async (file: File | undefined) => {
    if (!file) return;
    setError('');
    const read = await readPhotoFile(file);
    if (read.ok) b.loadPhoto(read.dataUrl);
    else setError(read.message);
  };
  return (
    <div className="tracer-upload">
      <p>Upload a photo and trace over every line to create a block template. Your lines snap to a grid.</p>
      {!signedIn && (
        <div className="tracer-banner" style={{ background: '#5c4020', color: '#ffd599' }}>
          Sign in to save drafts and blocks to your account.
        </div>
      )}
      {error && (
        <div className="tracer-banner" role="alert" style={{ background: '#5c2020', color: '#ffaaaa' }}>
          {error}
        </div>
      )}
      <button type="button" className="tracer-drop" onClick={() => input.current?.click()}>
        <span className="tracer-drop-plus">+</span>
        <span>Click to upload a block photo</span>
        <span className="tracer-drop-hint">JPG or PNG</span>
      </button>
      <input
        ref={input}
        type="file"
        accept="image/*"
        hidden
        data-testid="trace-file"
        onChange={(e) => {
          void choose(e.target.files?.[0]);
          e.target.value = '';
        }}
      />
      {signedIn && <DraftList drafts={drafts} onResume={b.resume} />}
    </div>
  );
}

export function BlockTracePanel({
  onSave,
  onWork,
}: {
  onSave(template: BlockTemplate, photo: string): void;
  onWork?(holds: boolean): void;
}) {
  const b = useTraceBoard();
  const holds = b.lines.length > 0 || b.workingImage !== '';
  useEffect(() => onWork?.(holds), [onWork, holds]);
  const user = useCloudUser();
  const drafts = useTraceDrafts(user?.uid ?? null);
  const signedIn = user !== null;
  const save = () => {
    const template = tracedTemplate(b.name, b.category, b.regions);
    if (template) onSave(template, '');
  };
  if (b.cropping) return <CropView b={b} />;
  if (b.step === 'draw') return <TraceBoard b={b} drafts={drafts} signedIn={signedIn} />;
  if (b.step === 'preview') return <TracePreview b={b} onSave={save} />;
  return <UploadView b={b} drafts={drafts} signedIn={signedIn} />;
}
