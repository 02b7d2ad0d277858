// The photo mosaic: a photo becomes a straight wall of 2-inch solid squares, one new solid
// fabric per palette colour.
import { useEffect, useRef, useState } from 'react';
import { DialogFrame } from '../../ui';
import { mosaicSwatches, mosaicWall, paletteShares, previewCell } from '../mosaic/mosaic';
import type { MosaicColor } from '../mosaic/palette';
import type { PhotoMosaicProps } from '../tool-props';
import { useMosaic } from './use-mosaic';
import './mosaic.css';

function PreviewCanvas({ grid }: { grid: MosaicColor[][] }) {
  const canvas = useRef<HTMLCanvasElement>(null);
  useEffect(() => {
    const el = canvas.current;
    const rows = grid.length;
    const cols = grid[0]?.length ?? 0;
    if (!el || cols === 0) return;
    const cell = previewCell(cols, rows);
    el.width = cols * cell;
    el.height = rows * cell;
    const ctx = el.getContext('2d');
    if (!ctx) return;
    grid.forEach((row, r) => {
      row.forEach((c, col) => {
        ctx.fillStyle = c.hex;
        ctx.fillRect(col * cell, r * cell, cell, cell);
      });
    });
  }, [grid]);
  return <canvas ref={canvas} className="mosaic-preview" data-testid="mosaic-preview" />;
}

interface DropAreaProps {
  onFile(file: File | undefined): void;
  /** A dropped photo that was on its way never came: the reason, for the user. */
  onLost(message: string): void;
  takeDroppedFile: PhotoMosaicProps['takeDroppedFile'];
}

function DropArea({ onFile, onLost, takeDroppedFile }: DropAreaProps) {
  const input = useRef<HTMLInputElement>(null);
  const [over, setOver] = useState(false);
  return (
    <>
      <button
        type="button"
        className={over ? 'mosaic-drop over' : 'mosaic-drop'}
        data-testid="mosaic-drop"
        onClick={() => input.current?.click()}
        onDragOver={(e) => {
          e.preventDefault();
          setOver(true);
        }}
        onDragLeave={() => setOver(false)}
        onDrop={(e) => {
          e.preventDefault();
          setOver(false);
          const file = e.dataTransfer.files[0];
          if (file || !takeDroppedFile) {
            onFile(file);
            return;
          }
          // A drop from another program reaches the desktop page without its file; the host has it.
          takeDroppedFile().then(
            (dropped) => {
              if (dropped && 'lost' in dropped) onLost(dropped.lost);
              else onFile(dropped ?? undefined);
            },
            () => {},
          );
        }}
      >
        <span className="mosaic-drop-icon">🖼</span>
        <span>Drop a photo here or click to upload</span>
        <span className="mosaic-drop-hint">Your photo will be converted into a quilt mosaic pattern</span>
      </button>
      <input
        ref={input}
        type="file"
        accept="image/*"
        hidden
        onChange={(e) => {
          onFile(e.target.files?.[0]);
          e.target.value = '';
        }}
      />
    </>
  );
}

function Palette({ palette }: { palette: MosaicColor[] }) {
  const shares = paletteShares(palette);
  return (
    <div className="mosaic-palette">
      <div className="mosaic-label">Color Palette ({palette.length} colors)</div>
      <div className="mosaic-swatches">
        {palette.map((c, i) => (
          // biome-ignore lint/suspicious/noArrayIndexKey: two palette entries may share a hex
          <div key={i} className="mosaic-swatch" title={`${c.hex} (${shares[i]}%)`}>
            <span style={{ background: c.hex }} />
            <small>{c.hex}</small>
          </div>
        ))}
      </div>
    </div>
  );
}

export function PhotoMosaic({ onApply, onClose, takeDroppedFile, onPalette }: PhotoMosaicProps) {
  const m = useMosaic();
  useEffect(() => {
    if (m.palette.length > 0) onPalette?.(mosaicSwatches(m.palette));
  }, [m.palette, onPalette]);
  const apply = () => {
    if (!m.grid || m.palette.length === 0) return;
    const { patch, fabrics } = mosaicWall(m.grid, m.palette);
    onApply(patch, fabrics);
  };
  const ready = m.grid !== null && m.palette.length > 0;
  return (
    <DialogFrame
      title="Photo Mosaic"
      className="dialog-box mosaic-modal"
      onClose={onClose}
      footer={
        <div className="mosaic-footer">
          <button type="button" className="btn" onClick={onClose}>
            Cancel
          </button>
          <button type="button" className="btn btn-primary" disabled={!ready} onClick={apply}>
            Apply to Wall ({m.width}x{m.rows})
          </button>
        </div>
      }
    >
      {m.error && (
        <div className="mosaic-error" role="alert">
          {m.error}
        </div>
      )}
      {m.photo === null ? (
        <DropArea onFile={(f) => void m.choose(f)} onLost={m.fail} takeDroppedFile={takeDroppedFile} />
      ) : (
        <>
          <div className="mosaic-controls">
            <label>
              Grid Width: {m.width} blocks
              <input
                type="range"
                min={10}
                max={60}
                value={m.width}
                aria-label="Grid Width"
                onChange={(e) => m.setWidth(Number(e.target.value))}
              />
            </label>
            <div className="mosaic-grid-size">
              Grid: {m.width} x {m.rows} = {m.width * m.rows} blocks
            </div>
            <label>
              Colors: {m.colours}
              <input
                type="range"
                min={4}
                max={32}
                value={m.colours}
                aria-label="Colors"
                onChange={(e) => m.setColours(Number(e.target.value))}
              />
            </label>
            <button type="button" className="btn" onClick={m.changePhoto}>
              Change Photo
            </button>
          </div>
          <div className="mosaic-pictures">
            <figure>
              <figcaption>Original</figcaption>
              <img src={m.photo} alt="Original" className="mosaic-original" />
            </figure>
            <figure>
              <figcaption>
                Mosaic ({m.width}x{m.rows})
              </figcaption>
              {m.grid && <PreviewCanvas grid={m.grid} />}
            </figure>
          </div>
          {m.palette.length > 0 && <Palette palette={m.palette} />}
        </>
      )}
    </DialogFrame>
  );
}
