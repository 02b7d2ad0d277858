// The appliqué shapes in the left panel: category buttons, the shape grid (a click places the
// shape on the quilt), the SVG import and a hint with the number of pieces placed.
import { useRef, useState } from 'react';
import { programIds, type AppliquePiece, type Fabric, type IdSource } from '../../model';
import { appliqueHint, newPiece, pieceId } from './pieces';
import { APPLIQUE_CATEGORIES, letterText, shapesIn, type AppliqueCategory, type AppliqueShape } from './shapes';
import { useSvgImport } from './use-svg-import';
import './applique.css';

export interface AppliqueShapePanelProps {
  pieces: AppliquePiece[];
  selectedFabricId: string | null;
  onAddPiece: (piece: AppliquePiece) => void;
  /** Handed down by the root beside the others; the panel itself changes pieces only by adding. */
  fabrics?: Fabric[];
  onUpdatePiece?: (id: string, patch: Partial<AppliquePiece>) => void;
  onRemovePiece?: (id: string) => void;
  alert?: (message: string) => void;
  ids?: IdSource;
}

function ShapePreview({ shape }: { shape: AppliqueShape }) {
  const letter = letterText(shape.path);
  if (letter !== null) return <span className="applique-letter-preview">{letter}</span>;
  return (
    <svg width={36} height={36} viewBox={shape.viewBox} aria-hidden="true">
      <path d={shape.path} fill="#d4a574" stroke="#666" strokeWidth={1} />
    </svg>
  );
}

export function AppliqueShapePanel(props: AppliqueShapePanelProps) {
  const { pieces, selectedFabricId, onAddPiece } = props;
  const [category, setCategory] = useState<AppliqueCategory>('All');
  const chooser = useRef<HTMLInputElement>(null);
  const onFile = useSvgImport(props);

  const place = (shape: AppliqueShape) =>
    onAddPiece(newPiece(shape, pieceId(props.ids ?? programIds, pieces), selectedFabricId, pieces));

  return (
    <section className="applique-sidebar-panel">
      <h3>Shapes</h3>
      <div className="applique-cat-tabs">
        {APPLIQUE_CATEGORIES.map((c) => (
          <button
            key={c}
            type="button"
            className={c === category ? 'applique-cat-btn active' : 'applique-cat-btn'}
            aria-pressed={c === category}
            onClick={() => setCategory(c)}
          >
            {c}
          </button>
        ))}
      </div>
      <div className="applique-shape-grid">
        {shapesIn(category).map((shape) => (
          <button
            key={shape.id}
            type="button"
            className="applique-shape-btn"
            title={`${shape.name} — click to place on quilt`}
            onClick={() => place(shape)}
          >
            <ShapePreview shape={shape} />
            <span className="applique-shape-name">{shape.name}</span>
          </button>
        ))}
      </div>
      <div className="applique-import">
        <button
          type="button"
          className="btn btn-sm"
          title="Import a custom SVG file as an appliqué shape"
          onClick={() => chooser.current?.click()}
        >
          Import SVG
        </button>
        <input ref={chooser} type="file" accept=".svg" hidden onChange={onFile} data-testid="applique-svg-input" />
      </div>
      <p className="applique-hint">{appliqueHint(pieces.length)}</p>
    </section>
  );
}
