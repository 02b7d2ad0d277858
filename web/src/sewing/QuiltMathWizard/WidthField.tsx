// A width the wizard fits with at once, clamped into its range; once the field loses focus it
// shows the width actually used, so a typed 0 reads as the low end rather than passing as 0.
interface WidthFieldProps {
  label: string;
  range: { min: number; max: number };
  text: string;
  used: number;
  onText(text: string): void;
}

export function WidthField({ label, range, text, used, onText }: WidthFieldProps) {
  return (
    <span className="quilt-math-width">
      <input
        type="number"
        min={range.min}
        max={range.max}
        step={0.5}
        aria-label={label}
        value={text}
        onChange={(e) => onText(e.target.value)}
        onBlur={() => onText(String(used))}
      />
      {' in'}
    </span>
  );
}
