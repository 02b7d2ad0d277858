// The appliqué layer over the wall: pieces drawn bottom to top, the selected piece's handles and
// its bar. Only pieces and the bar take the pointer; everything else passes to the wall. The layer lies over the drawn quilt inside "quilt-with-applique" and pieces are CSS
// per cent of it, so the zoom around it scales pieces once, with the wall; the root's measured
// size is kept only as props.
import { useCallback, useId, useMemo, useRef, useState, type PointerEvent } from 'react';
import { drawableImageAddress, programIds, type AppliquePiece, type Fabric, type IdSource } from '../../model';
import { idPrefix } from '../dom-ids';
import { drawOrderOf, duplicatePiece, pieceId, type Corner } from './pieces';
import { AppliquePieceView } from './AppliquePieceView';
import { PieceBar } from './PieceBar';
import { usePieceGestures } from './use-piece-gestures';
import { useBareClick } from './use-bare-click';
import { useQuiltFrame } from './use-quilt-frame';
import './applique.css';

export type ReorderDirection = 'up' | 'down';

export interface AppliqueOverlayProps {
  pieces: AppliquePiece[];
  fabrics: Fabric[];
  selectedFabricId: string | null;
  onAddPiece: (piece: AppliquePiece) => void;
  onUpdatePiece: (id: string, patch: Partial<AppliquePiece>) => void;
  onRemovePiece: (id: string) => void;
  onReorderPiece: (id: string, direction: ReorderDirection) => void;
  /** The wall area's measured size; placement is by per cent, so these only describe it. */
  containerWidth: number;
  containerHeight: number;
  /** Where new ids come from; the program's one source unless a test gives its own. */
  ids?: IdSource;
}

/** Each piece's drawable photo, by fabric id; a fabric whose address may not be drawn has none. */
function useFabricImages(fabrics: Fabric[]) {
  return useMemo(() => {
    const images = new Map<string, string | null>();
    for (const f of fabrics) images.set(f.id, drawableImageAddress(f.imageUrl));
    return images;
  }, [fabrics]);
}

export function AppliqueOverlay(props: AppliqueOverlayProps) {
  const { pieces, selectedFabricId } = props;
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const overlayRef = useRef<HTMLDivElement>(null);
  const prefix = idPrefix(useId());
  const images = useFabricImages(props.fabrics);
  const gestures = usePieceGestures(overlayRef, props.onUpdatePiece);
  const frame = useQuiltFrame(overlayRef);
  useBareClick(overlayRef, () => setSelectedId(null));
  const latest = useRef(props);
  latest.current = props;

  const ordered = useMemo(() => drawOrderOf(pieces), [pieces]);
  const selected = pieces.find((p) => p.id === selectedId) ?? null;

  const onPress = useCallback(
    (piece: AppliquePiece, e: PointerEvent) => {
      if (e.button !== 0 && e.pointerType === 'mouse') return;
      const { selectedFabricId: fabricId, onUpdatePiece } = latest.current;
      setSelectedId(piece.id);
      if (fabricId && piece.fabricId !== fabricId) onUpdatePiece(piece.id, { fabricId });
      gestures.startDrag(piece, e);
    },
    [gestures],
  );
  const onResizePress = useCallback(
    (piece: AppliquePiece, corner: Corner, e: PointerEvent) => gestures.startResize(piece, corner, e),
    [gestures],
  );

  const duplicate = (piece: AppliquePiece) => {
    const copy = duplicatePiece(piece, pieceId(props.ids ?? programIds, pieces), pieces);
    props.onAddPiece(copy);
    setSelectedId(copy.id);
  };

  return (
    <div
      className="applique-overlay"
      ref={overlayRef}
      style={frame}
      data-width={props.containerWidth}
      data-height={props.containerHeight}
    >
      {ordered.map(({ piece, index }) => (
        <AppliquePieceView
          key={piece.id}
          piece={piece}
          imageUrl={piece.fabricId === null ? null : (images.get(piece.fabricId) ?? null)}
          patternId={`ap-pat-${prefix}-${index}`}
          selected={piece.id === selectedId}
          onPress={onPress}
          onSelect={setSelectedId}
          onResizePress={onResizePress}
        />
      ))}
      {selected && (
        <PieceBar
          piece={selected}
          canFill={selectedFabricId !== null}
          onFill={() => selectedFabricId && props.onUpdatePiece(selected.id, { fabricId: selectedFabricId })}
          onForward={() => props.onReorderPiece(selected.id, 'up')}
          onBack={() => props.onReorderPiece(selected.id, 'down')}
          onDuplicate={() => duplicate(selected)}
          onRemove={() => {
            props.onRemovePiece(selected.id);
            setSelectedId(null);
          }}
        />
      )}
    </div>
  );
}
