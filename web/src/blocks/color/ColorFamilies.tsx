// The chip families of the colour workshop. Each family redraws only when its own selection,
// last pick or open state changes, so a click among 450 chips stays within one frame.
import { memo } from 'react';
import { type ColorChip, type ColorFamily, chipTextColor } from './color-chips';

interface FamilyProps {
  family: ColorFamily;
  expanded: boolean;
  /** The selected chip's label when it belongs to this family. */
  selectedLabel: string | null;
  lastPick: ColorChip | undefined;
  onToggle(name: string): void;
  onPick(family: string, chip: ColorChip): void;
}

export const ColorFamilyBlock = memo(function ColorFamilyBlock({
  family,
  expanded,
  selectedLabel,
  lastPick,
  onToggle,
  onPick,
}: FamilyProps) {
  const face = family.chips[15];
  return (
    <div className="color-family">
      <button
        type="button"
        className="color-family-header"
        aria-expanded={expanded}
        onClick={() => onToggle(family.name)}
      >
        <span className="color-family-swatch" style={{ background: face.hex }} />
        <span className="color-family-name">{family.name}</span>
        {lastPick && (
          <span
            className="color-family-selected"
            title={lastPick.label}
            style={{ background: lastPick.hex, border: `1px solid ${chipTextColor(lastPick.hex)}44` }}
          />
        )}
        <span className="color-family-arrow">{expanded ? '▲' : '▼'}</span>
      </button>
      {expanded && (
        <div className="color-chips-grid">
          {family.chips.map((chip, i) => {
            let cls = 'color-chip';
            if (chip.label === selectedLabel) cls += ' color-chip-selected';
            if (i >= 40) cls += ' color-chip-metallic';
            return (
              <button
                key={chip.label}
                type="button"
                className={cls}
                style={{ backgroundColor: chip.hex, color: chipTextColor(chip.hex) }}
                title={`${chip.label} — ${chip.hex}`}
                onClick={() => onPick(family.name, chip)}
              >
                <span className="color-chip-label">{chip.label}</span>
              </button>
            );
          })}
        </div>
      )}
    </div>
  );
});
