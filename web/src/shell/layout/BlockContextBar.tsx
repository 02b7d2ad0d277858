interface BlockContextBarProps {
  onRotate: () => void;
  onFlip: (axis: 'h' | 'v') => void;
  onReset: () => void;
  onDuplicate: () => void;
  onStamp: () => void;
  onRemove: () => void;
}

/** The actions on the selected placed block. */
export function BlockContextBar(props: BlockContextBarProps) {
  return (
    <div className="block-context-bar" role="toolbar" aria-label="Selected Block">
      <span className="context-label">Selected Block</span>
      <div className="context-actions">
        <button type="button" title="Rotate 90 degrees" onClick={props.onRotate}>
          Rotate
        </button>
        <button type="button" title="Flip horizontally" onClick={() => props.onFlip('h')}>
          Flip H
        </button>
        <button type="button" title="Flip vertically" onClick={() => props.onFlip('v')}>
          Flip V
        </button>
        <button type="button" title="Reset rotation and flips back to original" onClick={props.onReset}>
          Reset
        </button>
        <button type="button" title="Copy to next empty cell" onClick={props.onDuplicate}>
          Duplicate
        </button>
        <button
          type="button"
          title="Copy this block's fabrics to all blocks with the same pattern"
          onClick={props.onStamp}
        >
          Stamp to All
        </button>
        <button type="button" className="btn-danger" title="Remove from grid" onClick={props.onRemove}>
          Remove
        </button>
      </div>
    </div>
  );
}
