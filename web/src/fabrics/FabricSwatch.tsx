// One fabric of the design in the Fabrics panel: its picture, its name (double-click to rename),
// its colour group badge and select, and its remove button.
import { type KeyboardEvent, memo, type MouseEvent, useState } from 'react';
import type { Fabric, FabricPatch } from '../model';
import { drawableImageAddress } from '../model';
import { ASSIGNABLE_GROUPS, groupSwatch, isColorGroup } from './color-groups';

interface FabricSwatchProps {
  fabric: Fabric;
  selected: boolean;
  scrappyMode: boolean;
  marked: boolean;
  /** Each takes the fabric's id, so that one function serves every swatch and unchanged swatches skip rendering. */
  onClick: (id: string) => void;
  onUpdate: (id: string, patch: FabricPatch) => void;
  onRemove: (id: string) => void;
}

const stop = (e: MouseEvent) => e.stopPropagation();

/**
 * The fabric's photo, or for a fabric without one a plain area of its group's colour (a neutral
 * grey outside the table). A photo is an image element rather than a CSS background, so that a
 * large inline picture is decoded off the page thread and never parsed as a style.
 */
export function FabricPicture({ fabric }: { fabric: Fabric }) {
  const src = fabric.imageUrl ? drawableImageAddress(fabric.imageUrl) : null;
  if (src) return <img className="fabric-swatch-picture" src={src} alt="" decoding="async" draggable={false} />;
  return <span className="fabric-swatch-picture" style={{ background: groupSwatch(fabric.color, '#ccc') }} />;
}

function NameField({ fabric, onUpdate }: { fabric: Fabric; onUpdate: (patch: FabricPatch) => void }) {
  const [editing, setEditing] = useState<string | null>(null);
  const commit = () => {
    const name = (editing ?? '').trim();
    if (name) onUpdate({ name });
    setEditing(null);
  };
  const onKey = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === 'Enter') commit();
    if (e.key === 'Escape') setEditing(null);
  };
  if (editing !== null) {
    return (
      <input
        className="fabric-name-edit"
        aria-label="Fabric name"
        value={editing}
        // biome-ignore lint/a11y/noAutofocus: the field opens on the user's own double-click.
        autoFocus
        onChange={(e) => setEditing(e.target.value)}
        onKeyDown={onKey}
        onBlur={commit}
        onClick={stop}
        onDoubleClick={stop}
      />
    );
  }
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: double-click to rename is the quilters' habit from file managers.
    <span
      className="fabric-name"
      title="Double-click to rename"
      onDoubleClick={(e) => {
        e.stopPropagation();
        setEditing(fabric.name);
      }}
    >
      {fabric.name}
    </span>
  );
}

export const FabricSwatch = memo(function FabricSwatch(props: FabricSwatchProps) {
  const { fabric, scrappyMode } = props;
  const classes = ['fabric-swatch'];
  if (props.selected) classes.push('selected');
  if (scrappyMode && props.marked) classes.push('scrappy-selected');
  const title = scrappyMode
    ? `${fabric.name} — click to toggle for scrappy randomization`
    : `${fabric.name} — click to select, then click a block region to apply`;
  return (
    // The swatch holds its own controls (name field, select, remove), so it is not itself a button.
    // biome-ignore lint/a11y/useSemanticElements: a button may not contain a select or an input.
    <div
      className={classes.join(' ')}
      role="button"
      tabIndex={0}
      aria-pressed={scrappyMode ? props.marked : props.selected}
      title={title}
      onClick={() => props.onClick(fabric.id)}
      onKeyDown={(e) => {
        if (e.target === e.currentTarget && (e.key === 'Enter' || e.key === ' ')) {
          e.preventDefault();
          props.onClick(fabric.id);
        }
      }}
    >
      <FabricPicture fabric={fabric} />
      {fabric.color && (
        <span
          className="fabric-color-badge"
          style={{ background: groupSwatch(fabric.color, '#999') }}
          aria-hidden="true"
        />
      )}
      <button
        type="button"
        className="remove-btn"
        title="Remove fabric"
        aria-label={`Remove ${fabric.name}`}
        onClick={(e) => {
          e.stopPropagation();
          props.onRemove(fabric.id);
        }}
      >
        ×
      </button>
      <NameField fabric={fabric} onUpdate={(patch) => props.onUpdate(fabric.id, patch)} />
      <select
        className="fabric-color-select"
        title="Change color group"
        aria-label={`Color group of ${fabric.name}`}
        value={isColorGroup(fabric.color) ? fabric.color : ''}
        onClick={stop}
        onChange={(e) => props.onUpdate(fabric.id, { color: e.target.value || undefined })}
      >
        <option value="">No color</option>
        {ASSIGNABLE_GROUPS.map((g) => (
          <option key={g.id} value={g.id}>
            {g.label}
          </option>
        ))}
      </select>
    </div>
  );
});
