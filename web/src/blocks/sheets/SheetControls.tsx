// Controls the paper-piecing and template tabs share: the block size field, the seam-allowance
// choice, and a download that keeps the tab usable and says why when no PDF could be made.
import { useRef, useState } from 'react';
import { clampBlockSize, MAX_BLOCK_INCHES, MIN_BLOCK_INCHES } from './sheet-inputs';
import { SheetPdfError } from './pdf-kit';
import type { BlockTemplate } from '../../model';
import { TOO_COMPLEX_MESSAGE } from '../geometry/complexity';

export const SEAM_OPTIONS = [
  { value: 0.25, label: '1/4"' },
  { value: 0.375, label: '3/8"' },
  { value: 0.5, label: '1/2"' },
] as const;

/** The block size as typed; leaving the field shows the size a PDF would use. */
export function BlockSizeField({ value, onChange }: { value: string; onChange(v: string): void }) {
  return (
    <label>
      Block Size (inches)
      <input
        className="project-name-input"
        type="number"
        min={MIN_BLOCK_INCHES}
        max={MAX_BLOCK_INCHES}
        step={0.5}
        value={value}
        onChange={(e) => onChange(e.target.value)}
        onBlur={() => onChange(String(clampBlockSize(value)))}
      />
    </label>
  );
}

export function SeamSelect({ label, value, onChange }: { label: string; value: number; onChange(v: number): void }) {
  return (
    <label>
      {label}
      <select className="designer-select" value={value} onChange={(e) => onChange(Number(e.target.value))}>
        {SEAM_OPTIONS.map((o) => (
          <option key={o.value} value={o.value}>
            {o.label}
          </option>
        ))}
      </select>
    </label>
  );
}

/** Runs one PDF at a time; busy ends and a short message shows whatever happened. */
export function useSheetDownload() {
  const [busy, setBusy] = useState(false);
  const [message, setMessage] = useState<string | null>(null);
  const running = useRef(false);
  const run = async (write: () => Promise<void>) => {
    if (running.current) return;
    running.current = true;
    setBusy(true);
    setMessage(null);
    try {
      await write();
    } catch (err) {
      console.error('PDF not written:', err);
      setMessage(err instanceof SheetPdfError ? err.message : 'The PDF could not be written.');
    } finally {
      running.current = false;
      setBusy(false);
    }
  };
  return { busy, message, run };
}

export function SheetMessage({ message }: { message: string | null }) {
  return message ? (
    <p className="studio-sheet-error" role="alert">
      {message}
    </p>
  ) : null;
}

/**
 * The block list of a sheet tab, and under it the word that a chosen block is too complex to work
 * on (a block from a file or the gallery past the tools' bounds).
 */
export function SheetBlockSelect({
  templates,
  value,
  onChange,
  tooComplex,
}: {
  templates: readonly BlockTemplate[];
  value: string;
  onChange(id: string): void;
  tooComplex: boolean;
}) {
  return (
    <>
      <label>
        Select Block
        <select className="designer-select" value={value} onChange={(e) => onChange(e.target.value)}>
          <option value="">— Choose a block —</option>
          {templates.map((t) => (
            <option key={t.id} value={t.id}>
              {t.name} ({t.regions.length} regions)
            </option>
          ))}
        </select>
      </label>
      {tooComplex && <SheetMessage message={TOO_COMPLEX_MESSAGE} />}
    </>
  );
}
