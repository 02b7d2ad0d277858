// Pattern Match: a photo goes to "matchBlockImage" and the closest library templates come back as
// cards; a search by name or category serves when the photo is not recognised. Reply texts are
// shown as plain text only.
import { useRef } from 'react';
import { isImageDataUrl, type BlockTemplate } from '../../model';
import { TemplateMatchPreview } from './TemplateMatchPreview';
import { useBlockMatch, type BlockMatch } from './use-block-match';

const BANNER = { background: '#5c2020', color: '#ffaaaa' };

function SearchGrid({ m, size, maxHeight }: { m: BlockMatch; size: number; maxHeight: number }) {
  if (m.results.length === 0) return null;
  return (
    <div className="match-search-grid" style={{ maxHeight }}>
      {m.results.map((t) => (
        <button key={t.id} type="button" className="match-search-item" onClick={() => m.select(t)}>
          <TemplateMatchPreview template={t} size={size} />
          <span>{t.name}</span>
        </button>
      ))}
    </div>
  );
}

function UploadView({ m }: { m: BlockMatch }) {
  const input = useRef<HTMLInputElement>(null);
  return (
    <div className="match-upload">
      {m.error && (
        <div className="tracer-banner" role="alert" style={BANNER}>
          {m.error}
        </div>
      )}
      <p>
        Upload a photo of a quilt block and we'll find the closest match from our library of {m.library.length}+
        templates.
      </p>
      {m.photo === '' ? (
        <button type="button" className="tracer-drop" onClick={() => input.current?.click()}>
          <span className="tracer-drop-plus">+</span>
          <span>Click to upload a block photo</span>
          <span className="tracer-drop-hint">JPG, PNG, or PDF</span>
        </button>
      ) : (
        <div className="match-photo-row">
          {isImageDataUrl(m.photo) ? (
            <img src={m.photo} alt="Uploaded block" style={{ maxWidth: 250, maxHeight: 250 }} />
          ) : (
            <div className="match-pdf">PDF</div>
          )}
          <div className="match-photo-buttons">
            <button type="button" className="tracer-btn" onClick={m.changePhoto}>
              Change Photo
            </button>
            <button
              type="button"
              className="tracer-btn primary"
              disabled={m.step === 'matching'}
              onClick={() => void m.find()}
            >
              {m.step === 'matching' ? 'Finding matches...' : 'Find Matching Blocks'}
            </button>
          </div>
        </div>
      )}
      <input
        ref={input}
        type="file"
        accept="image/*,.pdf"
        hidden
        data-testid="match-file"
        onChange={(e) => {
          void m.chooseFile(e.target.files?.[0]);
          e.target.value = '';
        }}
      />
      <p className="match-or">Or search our block library directly:</p>
      <input
        className="tracer-search"
        type="search"
        placeholder="Search blocks... (e.g., star, pinwheel, cabin)"
        value={m.search}
        onChange={(e) => m.setSearch(e.target.value)}
      />
      <SearchGrid m={m} size={80} maxHeight={300} />
    </div>
  );
}

function MatchCard({ template, best, onPick }: { template: BlockTemplate; best: boolean; onPick: () => void }) {
  return (
    <button type="button" className="match-card" onClick={onPick}>
      {best && <span className="match-best">Best Match</span>}
      <TemplateMatchPreview template={template} />
      <span className="match-card-name">{template.name}</span>
      <span className="match-card-count">{template.regions.length} pieces</span>
    </button>
  );
}

function ResultsView({ m }: { m: BlockMatch }) {
  return (
    <div className="match-results">
      <div className="match-reply">
        {isImageDataUrl(m.photo) && <img src={m.photo} alt="Your block" className="match-thumb" />}
        <div>
          <div className="match-looks">Looks like: {m.reply.name}</div>
          {m.reply.description && <div className="match-description">{m.reply.description}</div>}
        </div>
      </div>
      {m.matched.length > 0 ? (
        <>
          <p>Select the best match ({m.matched.length} found):</p>
          <div className="match-cards">
            {m.matched.map((t, i) => (
              <MatchCard key={t.id} template={t} best={i === 0} onPick={() => m.select(t)} />
            ))}
          </div>
        </>
      ) : (
        <p>No close matches found. Try searching manually below.</p>
      )}
      <p>Don't see your block? Search all {m.library.length} templates:</p>
      <input
        className="tracer-search"
        type="search"
        placeholder="Search blocks..."
        value={m.search}
        onChange={(e) => m.setSearch(e.target.value)}
      />
      <SearchGrid m={m} size={72} maxHeight={250} />
      <button type="button" className="tracer-btn" onClick={m.tryDifferent}>
        Try Different Photo
      </button>
    </div>
  );
}

function ConfirmView({ m, template, onSave }: { m: BlockMatch; template: BlockTemplate; onSave: Props['onSave'] }) {
  return (
    <div className="match-confirm">
      <p>Confirm your selection:</p>
      <div className="match-confirm-row">
        {m.photo && (
          <div className="match-confirm-side">
            <div>Your Photo</div>
            {isImageDataUrl(m.photo) ? (
              <img src={m.photo} alt="Your block" className="match-confirm-photo" />
            ) : (
              <div className="match-pdf match-confirm-photo">PDF</div>
            )}
          </div>
        )}
        <div className="match-arrow">→</div>
        <div className="match-confirm-side">
          <div>Template</div>
          <TemplateMatchPreview template={template} size={140} />
          <div className="match-card-name">{template.name}</div>
          <div className="match-card-count">
            {template.regions.length} pieces · {template.category}
          </div>
        </div>
      </div>
      <div className="tracer-actions">
        <button type="button" className="tracer-btn" onClick={m.back}>
          Back
        </button>
        <button
          type="button"
          className="tracer-btn primary"
          // Only a picture becomes the block's fabric; a PDF was only good for matching.
          onClick={() => onSave(template, isImageDataUrl(m.photo) ? m.photo : '')}
        >
          Use This Block
        </button>
      </div>
    </div>
  );
}

interface Props {
  onSave(template: BlockTemplate, photo: string): void;
}

export function BlockMatchPanel({ onSave }: Props) {
  const m = useBlockMatch();
  if (m.step === 'confirm' && m.selected) return <ConfirmView m={m} template={m.selected} onSave={onSave} />;
  if (m.step === 'results') return <ResultsView m={m} />;
  return <UploadView m={m} />;
}
