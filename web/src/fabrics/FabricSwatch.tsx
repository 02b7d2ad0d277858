// One fabric of the design in the Fabrics panel: its picture, its name (double-click to rename),
// its colour group badge and select, and its remove button.
import { type KeyboardEvent, type MouseEvent, useState } from 'react';
import type { Fabric, FabricPatch } from '../model';
import { cssImageUrl } from '../model';
import { ASSIGNABLE_GROUPS, groupSwatch, isColorGroup } from './color-groups';

interface FabricSwatchProps {
  fabric: Fabric;
  selected: boolean;
  scrappyMode: boolean;
  marked: boolean;
  onClick: () => void;
  onUpdate: (patch: FabricPatch) => void;
  onRemove: () => void;
}

const stop = (e: MouseEvent) => e.stopPropagation();

/** A fabric without a photo shows its group's colour, or a neutral grey. */
export function pictureStyle(fabric: Fabric): { backgroundImage?: string; background?: string } {
  const image = fabric.imageUrl ? cssImageUrl(fabric.imageUrl) : null;
  if (image) return { backgroundImage: image };
  return { background: groupSwatch(fabric.color, '#ccc') };
}

function NameField({ fabric, onUpdate }: Pick<FabricSwatchProps, 'fabric' | 'onUpdate'>) {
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

export function FabricSwatch(props: FabricSwatchProps) {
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
      onClick={props.onClick}
      onKeyDown={(e) => {
        if (e.target === e.currentTarget && (e.key === 'Enter' || e.key === ' ')) {
          e.preventDefault();
          props.onClick();
        }
      }}
    >
      <div className="fabric-swatch-picture" style={pictureStyle(fabric)} />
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
          props.onRemove();
        }}
      >
        ×
      </button>
      <NameField fabric={fabric} onUpdate={props.onUpdate} />
      <select
        className="fabric-color-select"
        title="Change color group"
        aria-label={`Color group of ${fabric.name}`}
        value={isColorGroup(fabric.color) ? fabric.color : ''}
        onClick={stop}
        onChange={(e) => props.onUpdate({ color: e.target.value || undefined })}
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
}
