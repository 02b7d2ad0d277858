// One appliqué piece: a box in per cent of the overlay holding its shape or letter, filled with
// its fabric's photo or the plain appliqué colour. Stored paths, letters and names reach the
// page only as attribute and text values.
import { memo, type PointerEvent } from 'react';
import type { AppliquePiece } from '../../model';
import { CORNERS, type Corner } from './pieces';
import { letterText } from './shapes';

export const PLAIN_FILL = '#d4a574';
const SELECTED_STROKE = '#2196F3';
const STROKE = '#666';

const CURSORS: Record<Corner, string> = {
  'top-left': 'nwse-resize',
  'bottom-right': 'nwse-resize',
  'top-right': 'nesw-resize',
  'bottom-left': 'nesw-resize',
};

/**
 * Where a piece sits: x and y per cent of the overlay (1cqw is 1 % of its width), then its turn.
 * A move changes only a transform inside the overlay's own layer: nothing is laid out again and
 * the photo wall under it is not painted again.
 */
export function pieceTransform(piece: Pick<AppliquePiece, 'x' | 'y' | 'rotation'>): string {
  const turn = piece.rotation ? ` rotate(${piece.rotation}deg)` : '';
  return `translate(${piece.x}cqw, ${piece.y}cqh)${turn}`;
}

export interface AppliquePieceViewProps {
  piece: AppliquePiece;
  /** A drawable photo address, or null for the plain colour. */
  imageUrl: string | null;
  patternId: string;
  selected: boolean;
  onPress: (piece: AppliquePiece, e: PointerEvent) => void;
  onSelect: (id: string) => void;
  onResizePress: (piece: AppliquePiece, corner: Corner, e: PointerEvent) => void;
}

function PieceShape({ piece, fill, selected }: { piece: AppliquePiece; fill: string; selected: boolean }) {
  const stroke = selected ? SELECTED_STROKE : STROKE;
  const strokeWidth = selected ? 2 : 1;
  const letter = letterText(piece.svgPath);
  if (letter !== null) {
    return (
      <text
        x={50}
        y={78}
        textAnchor="middle"
        fontSize={80}
        fontWeight="bold"
        fontFamily="serif"
        fill={fill}
        stroke={stroke}
        strokeWidth={strokeWidth}
      >
        {letter}
      </text>
    );
  }
  return <path d={piece.svgPath} fill={fill} stroke={stroke} strokeWidth={strokeWidth} />;
}

export const AppliquePieceView = memo(function AppliquePieceView(props: AppliquePieceViewProps) {
  const { piece, imageUrl, patternId, selected } = props;
  const fill = imageUrl ? `url(#${patternId})` : PLAIN_FILL;
  return (
    // biome-ignore lint/a11y/useSemanticElements: a piece holds its resize handles, which a button element may not contain
    <div
      className={selected ? 'applique-piece applique-selected' : 'applique-piece'}
      data-piece-id={piece.id}
      role="button"
      tabIndex={0}
      aria-label={piece.name}
      aria-pressed={selected}
      style={{
        width: `${piece.width}%`,
        height: `${piece.height}%`,
        transform: pieceTransform(piece),
        zIndex: piece.zIndex + 10,
      }}
      onPointerDown={(e) => props.onPress(piece, e)}
      onClick={() => props.onSelect(piece.id)}
      onKeyDown={(e) => {
        if (e.key === 'Enter' || e.key === ' ') props.onSelect(piece.id);
      }}
    >
      <svg viewBox="0 0 100 100" width="100%" height="100%" aria-hidden="true">
        {imageUrl && (
          <defs>
            <pattern id={patternId} patternUnits="userSpaceOnUse" width={100} height={100}>
              <image href={imageUrl} width={100} height={100} preserveAspectRatio="xMidYMid slice" />
            </pattern>
          </defs>
        )}
        <PieceShape piece={piece} fill={fill} selected={selected} />
      </svg>
      {selected &&
        CORNERS.map((corner) => (
          <div
            key={corner}
            className={`applique-resize-handle applique-handle-${corner}`}
            data-corner={corner}
            style={{ cursor: CURSORS[corner] }}
            onPointerDown={(e) => props.onResizePress(piece, corner, e)}
          />
        ))}
    </div>
  );
});
