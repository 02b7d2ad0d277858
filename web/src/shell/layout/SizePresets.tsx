// The toolbar's "Quilt Size" and "Scale to..." choices over the standard quilt sizes.
import { QUILT_SIZE_PRESETS, presetLabel, type QuiltSizePreset } from '../../model';

interface SizePresetsProps {
  /** "Scale to..." is offered only while the wall holds blocks. */
  hasBlocks: boolean;
  /** The preset last chosen (empty before the first): the root keeps it, so it outlives this select. */
  chosen: string;
  onPreset: (preset: QuiltSizePreset) => void;
  onScale: (preset: QuiltSizePreset) => void;
}

const OPTIONS = QUILT_SIZE_PRESETS.map((p) => (
  <option key={p.name} value={p.name}>
    {presetLabel(p)}
  </option>
));

const byName = (name: string) => QUILT_SIZE_PRESETS.find((p) => p.name === name);

export function SizePresets({ hasBlocks, chosen, onPreset, onScale }: SizePresetsProps) {
  return (
    <>
      <select
        className="size-preset-select"
        aria-label="Quilt size preset"
        title="Choose a standard quilt size to auto-set the grid"
        value={chosen}
        onChange={(e) => {
          const preset = byName(e.target.value);
          if (preset) onPreset(preset);
        }}
      >
        <option value="" disabled>
          Preset...
        </option>
        {OPTIONS}
      </select>
      {hasBlocks && (
        <select
          className="size-preset-select scale-preset-select"
          aria-label="Scale to quilt size"
          title="Scale your current design to a different quilt size — tiles blocks to fill"
          value=""
          onChange={(e) => {
            const preset = byName(e.target.value);
            if (preset) onScale(preset);
          }}
        >
          <option value="" disabled>
            Scale to...
          </option>
          {OPTIONS}
        </select>
      )}
    </>
  );
}
