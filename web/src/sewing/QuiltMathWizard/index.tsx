// The quilt-math wizard: from a wanted quilt size to rows, columns and a block size, handed back
// to the shell through `onApply`. It stores nothing of the design.
import { useState } from 'react';
import type { QuiltMathResult } from '../../model';
import { inchesText } from '../finished-size';
import { DialogFrame } from '../../ui';
import type { QuiltMathWizardProps } from '../tool-props';
import {
  BLOCK_SIZE_CHOICES,
  BORDER_WIDTH_RANGE,
  SASHING_WIDTH_RANGE,
  TARGET_SIZE_PRESETS,
  bestBlockSize,
  clampWidth,
  differenceText,
  fitQuiltGrid,
  finishedFit,
  fitRefusal,
  quiltTarget,
  type FrameWidths,
  type QuiltFit,
} from '../quilt-math';
import { FrameFieldset } from './FrameFieldset';
import '../sewing.css';
import './quilt-math.css';

/** A typed size: used as typed, an empty field as 0. */
const typedNumber = (text: string) => (text.trim() === '' ? 0 : Number(text));
/** A typed width: an empty field is not a number, which the clamp reads as the low end. */
const typedWidth = (text: string) => (text.trim() === '' ? Number.NaN : Number(text));

export default function QuiltMathWizard({ wall, onApply, onClose }: QuiltMathWizardProps) {
  const [preset, setPreset] = useState('');
  const [customW, setCustomW] = useState('80');
  const [customH, setCustomH] = useState('90');
  const [drop, setDrop] = useState(false);
  const [chosenSize, setChosenSize] = useState(wall.blockSizeInches);
  const [auto, setAuto] = useState(false);
  const [sashingOn, setSashingOn] = useState(wall.sashing?.enabled ?? false);
  const [sashingText, setSashingText] = useState(String(wall.sashing?.widthInches ?? 1.5));
  const [borderOn, setBorderOn] = useState(wall.border?.enabled ?? false);
  const [borderText, setBorderText] = useState(String(wall.border?.widthInches ?? 3));

  const target = quiltTarget(preset, typedNumber(customW), typedNumber(customH), drop);
  const frame: FrameWidths = {
    sashingOn,
    sashingWidth: clampWidth(typedWidth(sashingText), SASHING_WIDTH_RANGE),
    borderOn,
    borderWidth: clampWidth(typedWidth(borderText), BORDER_WIDTH_RANGE),
    innerBorderWidth: wall.border?.innerBorder?.widthInches ?? 0,
  };
  const best = auto ? bestBlockSize(target.width, target.height, frame) : null;
  const size = best ?? chosenSize;
  const grid = fitQuiltGrid(
    target.width,
    target.height,
    size,
    sashingOn,
    frame.sashingWidth,
    borderOn,
    frame.borderWidth,
    frame.innerBorderWidth,
  );
  const result: QuiltMathResult = {
    rows: grid.rows,
    cols: grid.cols,
    blockSizeInches: size,
    ...(sashingOn ? { sashing: { enabled: true, widthInches: frame.sashingWidth } } : {}),
    ...(borderOn ? { border: { enabled: true, widthInches: frame.borderWidth } } : {}),
  };
  // The size shown is the top the cut list will show once applied: the inner border kept, the
  // layout's own shape (brick offset, on-point setting) counted.
  const fit = finishedFit(wall, result);
  const refusal = fitRefusal(fit);

  const apply = () => {
    onApply(result);
    onClose();
  };

  const footer = (
    <div className="quilt-math-footer">
      {refusal && (
        <p className="quilt-math-refusal" role="alert">
          {refusal}
        </p>
      )}
      <div className="quilt-math-actions">
        <button type="button" className="btn" onClick={onClose}>
          Cancel
        </button>
        <button
          type="button"
          className="btn btn-primary"
          disabled={refusal !== null}
          title={refusal ?? undefined}
          onClick={apply}
        >
          Apply to Design
        </button>
      </div>
    </div>
  );
  return (
    <DialogFrame
      footer={footer}
      title="Quilt Math Wizard"
      className="dialog-box quilt-math-modal"
      bodyClassName="quilt-math-body"
      onClose={onClose}
    >
      <div className="quilt-math-fields">
        <fieldset className="quilt-math-group">
          <legend>Target Size</legend>
          <select aria-label="Target size" value={preset} onChange={(e) => setPreset(e.target.value)}>
            <option value="">Custom...</option>
            {TARGET_SIZE_PRESETS.map((p) => (
              <option key={p.name} value={p.name}>
                {`${p.name} (${p.width}" × ${p.height}")`}
              </option>
            ))}
          </select>
          {preset === '' && (
            <span className="quilt-math-custom">
              <input
                type="number"
                min={10}
                max={200}
                title="Target width in inches"
                value={customW}
                onChange={(e) => setCustomW(e.target.value)}
              />
              {' × '}
              <input
                type="number"
                min={10}
                max={200}
                title="Target height in inches"
                value={customH}
                onChange={(e) => setCustomH(e.target.value)}
              />
              {' in'}
            </span>
          )}
          <label className="quilt-math-check">
            <input type="checkbox" checked={drop} onChange={(e) => setDrop(e.target.checked)} />
            {'Add mattress drop (+10" width, +14" length)'}
          </label>
          <div className="quilt-math-target">{`Target: ${target.width}" × ${target.height}"`}</div>
        </fieldset>
        <fieldset className="quilt-math-group">
          <legend>Block Size</legend>
          <select
            aria-label="Block size"
            className="quilt-math-size"
            value={auto || !BLOCK_SIZE_CHOICES.includes(chosenSize) ? '' : String(chosenSize)}
            disabled={auto}
            onChange={(e) => {
              setChosenSize(Number(e.target.value));
              setAuto(false);
            }}
          >
            <option value="" disabled hidden />
            {BLOCK_SIZE_CHOICES.map((s) => (
              <option key={s} value={s}>{`${s}"`}</option>
            ))}
          </select>
          <label className="quilt-math-check">
            <input type="checkbox" checked={auto} onChange={(e) => setAuto(e.target.checked)} />
            Auto-calculate best fit
          </label>
          {best !== null && <span className="quilt-math-best">{`Best: ${best}"`}</span>}
        </fieldset>
        <FrameFieldset
          legend="Sashing"
          tick="Add sashing"
          on={sashingOn}
          onToggle={setSashingOn}
          field="Sashing width in inches"
          range={SASHING_WIDTH_RANGE}
          text={sashingText}
          used={frame.sashingWidth}
          onText={setSashingText}
        />
        <FrameFieldset
          legend="Border"
          tick="Add border"
          on={borderOn}
          onToggle={setBorderOn}
          field="Border width in inches"
          range={BORDER_WIDTH_RANGE}
          text={borderText}
          used={frame.borderWidth}
          onText={setBorderText}
        />
      </div>
      <ResultPanel fit={fit} size={size} target={target} sashingOn={sashingOn} borderOn={borderOn} />
    </DialogFrame>
  );
}

interface ResultProps {
  fit: QuiltFit;
  size: number;
  target: { width: number; height: number };
  sashingOn: boolean;
  borderOn: boolean;
}

function ResultPanel({ fit, size, target, sashingOn, borderOn }: ResultProps) {
  const diff = differenceText(fit, target.width, target.height);
  return (
    <div className="quilt-math-result">
      <div className="quilt-math-result-title">Calculated Result</div>
      <div className="quilt-math-figures">
        <Figure value={`${fit.rows} × ${fit.cols}`} caption="Grid" />
        <Figure value={`${inchSize(fit.actualW)}" × ${inchSize(fit.actualH)}"`} caption="Finished Size" />
        <Figure value={`${size}"`} caption="Block Size" />
      </div>
      <div className="quilt-math-difference" style={{ color: diff.color }}>
        {diff.text}
      </div>
      <Preview fit={fit} sashingOn={sashingOn} borderOn={borderOn} />
    </div>
  );
}

/** Whole and half inches as they have always been written; an on-point top to the eighth. */
const inchSize = (inches: number) => (Number.isInteger(inches * 2) ? String(inches) : inchesText(inches));

function Figure({ value, caption }: { value: string; caption: string }) {
  return (
    <div className="quilt-math-figure">
      <div className="quilt-math-figure-value">{value}</div>
      <div className="quilt-math-figure-caption">{caption}</div>
    </div>
  );
}

/** At most 20 cells either way: the picture shows the proportions, not every block. */
const PREVIEW_CELLS = 20;
/** The longer side of the picture, in pixels; a tall quilt is as high as a wide one is wide. */
const PREVIEW_SIDE = 180;

function Preview({ fit, sashingOn, borderOn }: { fit: QuiltFit; sashingOn: boolean; borderOn: boolean }) {
  const cols = Math.min(fit.cols, PREVIEW_CELLS);
  const rows = Math.min(fit.rows, PREVIEW_CELLS);
  const classes = ['quilt-math-preview', sashingOn ? 'with-sashing' : '', borderOn ? 'with-border' : '']
    .filter(Boolean)
    .join(' ');
  return (
    <div
      className={classes}
      aria-hidden="true"
      style={{
        gridTemplateColumns: `repeat(${cols}, 1fr)`,
        gridTemplateRows: `repeat(${rows}, 1fr)`,
        width: fit.cols >= fit.rows ? PREVIEW_SIDE : (PREVIEW_SIDE * fit.cols) / fit.rows,
        aspectRatio: `${fit.cols} / ${fit.rows}`,
      }}
    >
      {Array.from({ length: rows * cols }, (_, i) => (
        // biome-ignore lint/suspicious/noArrayIndexKey: identical cells that only ever grow or shrink at the end
        <span key={i} className="quilt-math-preview-cell" />
      ))}
    </div>
  );
}
