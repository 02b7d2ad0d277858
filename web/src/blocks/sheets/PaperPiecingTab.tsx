// "Foundation Paper Piecing": a block's pieces numbered in sewing order with the fabrics the
// design gives them, and the PDF of true-size foundation sheets.
import { memo, useMemo, useState } from 'react';
import { PASTEL_PALETTE } from '../../catalogue';
import type { BlockTemplate } from '../../model';
import { isTooComplex } from '../geometry/complexity';
import { vertexCentroid } from '../geometry/piece-geometry';
import type { PaperPiecingTabProps } from '../tool-props';
import { exportPaperPiecingPdf, pieceFabricName } from './paper-piecing-pdf';
import { BlockSizeField, SeamSelect, SheetBlockSelect, SheetMessage, useSheetDownload } from './SheetControls';
import { clampBlockSize } from './sheet-inputs';
import { orderPieces, type SheetPiece, sewingOrderOf, templatePieces } from './sheet-pieces';
import './sheets.css';

const screenColor = (position: number) => PASTEL_PALETTE[position % 8];
const ringsPath = (piece: SheetPiece) =>
  piece.outline.rings.map((r) => `M ${r.map((p) => `${p.x} ${p.y}`).join(' L ')} Z`).join(' ');

const PiecingPreview = memo(function PiecingPreview({
  template,
  ordered,
}: {
  template: BlockTemplate;
  ordered: SheetPiece[];
}) {
  return (
    <svg
      width={200}
      height={200}
      viewBox={template.viewBox}
      style={{ border: '1px solid #ddd', borderRadius: 8 }}
      role="img"
      aria-label={`${template.name} in sewing order`}
    >
      {ordered.map((p, i) => (
        <path
          key={p.region.id}
          d={ringsPath(p)}
          fillRule="evenodd"
          fill={screenColor(i)}
          stroke="#666"
          strokeWidth={1}
        />
      ))}
      {ordered.map((p, i) => {
        const at = vertexCentroid(p.outline.rings[0] ?? []);
        return (
          <g key={`n-${p.region.id}`}>
            <circle cx={at.x} cy={at.y} r={14} fill="rgba(255,255,255,0.85)" stroke="#555" strokeWidth={0.5} />
            <text x={at.x} y={at.y + 5} textAnchor="middle" fontWeight="bold" fontSize={15} fill="#222">
              {i + 1}
            </text>
          </g>
        );
      })}
    </svg>
  );
});

export function PaperPiecingTab({ templates, fabrics, fabricAssignments }: PaperPiecingTabProps) {
  const [templateId, setTemplateId] = useState('');
  const [size, setSize] = useState('12');
  const [seam, setSeam] = useState(0.25);
  const [mirror, setMirror] = useState(false);
  const { busy, message, run } = useSheetDownload();
  const chosen = templates.find((t) => t.id === templateId);
  // A block from a file or the gallery past the tools' bounds is named, not worked on.
  const tooComplex = chosen !== undefined && isTooComplex(chosen);
  const template = tooComplex ? undefined : chosen;
  const plan = useMemo(() => {
    if (!template) return null;
    const pieces = templatePieces(template);
    const order = sewingOrderOf(pieces);
    return { order, ordered: orderPieces(pieces, order) };
  }, [template]);

  const download = () => {
    if (!template || !plan) return;
    const used = clampBlockSize(size);
    setSize(String(used));
    void run(() =>
      exportPaperPiecingPdf(template, used, seam, {
        includeMirror: mirror,
        fabricAssignments,
        fabrics,
        piecingOrder: plan.order,
      }),
    );
  };

  return (
    <div className="studio-piecing">
      <p className="studio-hint">
        Generate a foundation paper piecing (FPP) PDF with intelligent sewing order, seam allowances, and grain line
        markings.
      </p>
      <SheetBlockSelect templates={templates} value={templateId} onChange={setTemplateId} tooComplex={tooComplex} />
      {template && plan && plan.ordered.length > 0 && (
        <>
          <div className="studio-piecing-preview">
            <PiecingPreview template={template} ordered={plan.ordered} />
            <p style={{ fontSize: 11, color: '#777', textAlign: 'center' }}>
              Sewing order: start with #1 (largest piece), then add adjacent pieces
            </p>
          </div>
          <ol className="studio-piece-list" style={{ fontSize: 12, maxHeight: 150, overflow: 'auto' }}>
            {plan.ordered.map((p, i) => {
              const fabric = pieceFabricName(template, p.region.id, { fabricAssignments, fabrics });
              return (
                <li key={p.region.id}>
                  <span className="studio-piece-swatch" style={{ background: screenColor(i) }} />
                  <span style={{ fontWeight: 600 }}>#{i + 1}</span> {p.region.name}
                  {fabric && <span style={{ color: '#888', fontStyle: 'italic' }}> — {fabric}</span>}
                </li>
              );
            })}
          </ol>
          <div className="studio-size-controls">
            <BlockSizeField value={size} onChange={setSize} />
            <SeamSelect label="Seam Allowance (inches)" value={seam} onChange={setSeam} />
          </div>
          <label className="studio-checkbox-label">
            <input type="checkbox" checked={mirror} onChange={(e) => setMirror(e.target.checked)} />
            Include mirror image pages <span style={{ fontSize: 11, color: '#999' }}>(for wrong-side cutting)</span>
          </label>
          <button type="button" className="btn btn-primary" disabled={busy} onClick={download}>
            {busy ? 'Generating PDF...' : 'Download Paper Piecing PDF'}
          </button>
          <SheetMessage message={message} />
        </>
      )}
    </div>
  );
}
