// The wizard's sashing and border groups: a tick box and, while ticked, the width. The width is
// fitted with at once, clamped into its range; once the field loses focus it shows the width
// actually used, so a typed 0 reads as the low end rather than passing as 0.
interface FrameFieldsetProps {
  legend: string;
  tick: string;
  on: boolean;
  onToggle(on: boolean): void;
  /** The width field's accessible name. */
  field: string;
  range: { min: number; max: number };
  text: string;
  used: number;
  onText(text: string): void;
}

export function FrameFieldset({ legend, tick, on, onToggle, field, range, text, used, onText }: FrameFieldsetProps) {
  return (
    <fieldset className="quilt-math-group">
      <legend>{legend}</legend>
      <label className="quilt-math-check">
        <input type="checkbox" checked={on} onChange={(e) => onToggle(e.target.checked)} />
        {tick}
      </label>
      {on && (
        <span className="quilt-math-width">
          <input
            type="number"
            min={range.min}
            max={range.max}
            step={0.5}
            aria-label={field}
            value={text}
            onChange={(e) => onText(e.target.value)}
            onBlur={() => onText(String(used))}
          />
          {' in'}
        </span>
      )}
    </fieldset>
  );
}
