// The buttons of the selected piece. Over the piece on a wide screen; on a narrow one it is
// drawn at the page's bottom centre, outside the zoomed wall, since a fixed box inside a
// transformed container would follow the container instead of the screen.
import { useSyncExternalStore } from 'react';
import { createPortal } from 'react-dom';
import type { AppliquePiece } from '../../model';

const NARROW = '(max-width: 900px)';

function subscribeNarrow(onChange: () => void) {
  const query = window.matchMedia?.(NARROW);
  query?.addEventListener('change', onChange);
  return () => query?.removeEventListener('change', onChange);
}
const isNarrow = () => window.matchMedia?.(NARROW).matches ?? false;

export interface PieceBarProps {
  piece: AppliquePiece;
  canFill: boolean;
  onFill: () => void;
  onForward: () => void;
  onBack: () => void;
  onDuplicate: () => void;
  onRemove: () => void;
}

export function PieceBar(props: PieceBarProps) {
  const narrow = useSyncExternalStore(subscribeNarrow, isNarrow, () => false);
  const { piece } = props;
  const bar = (
    // biome-ignore lint/a11y/useKeyWithClickEvents: these handlers only keep the bar's presses from reaching the layer below; the buttons inside are the controls
    <div
      className="applique-piece-bar"
      role="toolbar"
      aria-label={`${piece.name} tools`}
      style={
        narrow
          ? undefined
          : { transform: `translate(min(${piece.x}cqw, 100cqw - 200px), max(0px, ${piece.y}cqh - 40px))` }
      }
      onPointerDown={(e) => e.stopPropagation()}
      onClick={(e) => e.stopPropagation()}
    >
      <button type="button" title="Apply selected fabric" disabled={!props.canFill} onClick={props.onFill}>
        Fill
      </button>
      <button type="button" title="Move forward" onClick={props.onForward}>
        Fwd
      </button>
      <button type="button" title="Move back" onClick={props.onBack}>
        Back
      </button>
      <button type="button" title="Duplicate" onClick={props.onDuplicate}>
        Dup
      </button>
      <button type="button" title="Remove" onClick={props.onRemove}>
        ×
      </button>
    </div>
  );
  return narrow ? createPortal(bar, document.body) : bar;
}
