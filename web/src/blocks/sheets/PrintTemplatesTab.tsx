// The studio's "Print Templates" tab: a block's pieces as true-size cutting templates.
import { useState } from 'react';
import { BLOCK_TEMPLATES } from '../../catalogue';
import type { BlockTemplate } from '../../model';
import { isTooComplex } from '../geometry/complexity';
import { BlockSizeField, SeamSelect, SheetBlockSelect, SheetMessage, useSheetDownload } from './SheetControls';
import { clampBlockSize } from './sheet-inputs';
import { exportTemplatesPdf } from './templates-pdf';
import './sheets.css';

export interface PrintTemplatesTabProps {
  customTemplates: BlockTemplate[];
}

type Source = 'mine' | 'catalogue';

export function PrintTemplatesTab({ customTemplates }: PrintTemplatesTabProps) {
  const [source, setSource] = useState<Source>(customTemplates.length > 0 ? 'mine' : 'catalogue');
  const [templateId, setTemplateId] = useState('');
  const [size, setSize] = useState('12');
  const [withSeam, setWithSeam] = useState(true);
  const [seam, setSeam] = useState(0.25);
  const { busy, message, run } = useSheetDownload();
  const list = source === 'mine' ? customTemplates : BLOCK_TEMPLATES;
  const chosen = list.find((t) => t.id === templateId);
  const tooComplex = chosen !== undefined && isTooComplex(chosen);
  const template = tooComplex ? undefined : chosen;
  const choose = (s: Source) => {
    setSource(s);
    setTemplateId('');
  };
  const download = () => {
    if (!template) return;
    const used = clampBlockSize(size);
    setSize(String(used));
    void run(() => exportTemplatesPdf(template, used, seam, withSeam));
  };
  return (
    <div className="studio-print">
      <p className="studio-hint">
        Print individual template pieces at actual size with cutting lines, grain line markings, and optional seam
        allowances.
      </p>
      <div className="studio-print-sources">
        <button
          type="button"
          className={source === 'mine' ? 'studio-tab active' : 'studio-tab'}
          onClick={() => choose('mine')}
        >
          My Blocks ({customTemplates.length})
        </button>
        <button
          type="button"
          className={source === 'catalogue' ? 'studio-tab active' : 'studio-tab'}
          onClick={() => choose('catalogue')}
        >
          Tessaline Blocks ({BLOCK_TEMPLATES.length})
        </button>
      </div>
      <SheetBlockSelect templates={list} value={templateId} onChange={setTemplateId} tooComplex={tooComplex} />
      {source === 'mine' && customTemplates.length === 0 && (
        <p style={{ fontSize: 13, color: '#999', fontStyle: 'italic' }}>
          No custom blocks yet. Create blocks in Design, Block Match, or Block Trace tabs.
        </p>
      )}
      {template && (
        <>
          <div className="studio-size-controls">
            <BlockSizeField value={size} onChange={setSize} />
            <label className="studio-checkbox-label">
              <input type="checkbox" checked={withSeam} onChange={(e) => setWithSeam(e.target.checked)} />
              Include seam allowance
            </label>
            {withSeam && <SeamSelect label="Seam Allowance" value={seam} onChange={setSeam} />}
          </div>
          <button type="button" className="btn btn-primary" disabled={busy} onClick={download}>
            {busy ? 'Generating PDF...' : 'Download Print Templates'}
          </button>
          <SheetMessage message={message} />
        </>
      )}
    </div>
  );
}
