// The design wall for the straight and brick layouts: a grid of square cells fitted to the
// element, with sashing between the blocks and an outer and inner border around them. Every
// change goes out through the callbacks; the wall keeps only gesture state that is never stored.
import { memo, type CSSProperties, type ReactNode } from 'react';
import type { Cell, PlacedBlock } from '../model';
import { NO_PAINTS, useBlockFabrics, type BlockFabrics } from './block-fabrics';
import { fabricBackground } from './fabric-image';
import type { WallPicture } from './block-picture';
import { QuickPicker } from './QuickPicker';
import { RowPicture, type RowBlock } from './RowPicture';
import { usePictures } from './use-pictures';
import { useBlockCallbacks } from './use-block-callbacks';
import { useMeasuredSize } from './use-measured-size';
import { useWallGestures, type WallGestures } from './use-wall-gestures';
import { useViewScale, ViewScale } from './view-scale';
import { WallCell } from './WallCell';
import { blocksByCell, cellKey, inRect, sameCell } from './wall-gestures';
import {
  brickIndent,
  CELL_GAP,
  frameFabrics,
  sashedPiece,
  sashedTracks,
  sashingPieceFabric,
  wallSizes,
  type FrameFabrics,
  type WallSizes,
} from './wall-geometry';
import type { BlockCallbacks, WallViewProps } from './wall-props';
import './wall.css';

export interface DesignWallProps extends WallViewProps {
  onPlaceBlockRange?: (templateId: string, cells: Cell[]) => void;
  onRemoveBlock: (row: number, col: number) => void;
}

const SASHING_PLAIN = '#d4c8b8';
const BORDER_PLAIN = '#8b7355';
const INNER_BORDER_PLAIN = '#a0936e';

interface GridProps {
  props: DesignWallProps;
  sizes: WallSizes;
  gestures: WallGestures;
  blockCallbacks: BlockCallbacks;
  fabricsOf: BlockFabrics['of'];
  pictureOf: (block: PlacedBlock) => WallPicture | null;
  byCell: Map<string, PlacedBlock>;
}

/** The resting pictures of row `row`, each block at its cell's left edge (`pitch` apart). */
function rowPicture(g: GridProps, row: number, pitch: number): ReactNode {
  const { cols } = g.props.wall;
  const cell = g.sizes.cell;
  const blocks: RowBlock[] = [];
  for (let c = 0; c < cols; c++) {
    const block = g.byCell.get(cellKey(row, c));
    const picture = block && g.pictureOf(block);
    if (picture) blocks.push({ x: c * pitch, picture });
  }
  return <RowPicture key="picture" blocks={blocks} width={cols * pitch - (pitch - cell)} cell={cell} />;
}

/**
 * The class of the row box holding wall row `row`. Each row is a stacking context of its own, so
 * the row whose cell shows the quick picker, the hint or the drop outline is raised above the
 * rows after it, which would otherwise cover what reaches past the cell.
 */
function rowClass({ gestures }: GridProps, row: number | null): string {
  const { dragOver, hint, picker } = gestures;
  const raised = row !== null && (picker?.row === row || hint?.row === row || dragOver?.row === row);
  return raised ? 'wall-row wall-row-raised' : 'wall-row';
}

/** Renders the cell at (row, col) with exactly the props that decide its look. */
function cellRenderer({ props, sizes, gestures, blockCallbacks, fabricsOf, byCell }: GridProps) {
  const { dragOver, hint, picker, fill, handlers } = gestures;
  return (row: number, col: number): ReactNode => {
    const block = byCell.get(cellKey(row, col));
    const here = { row, col };
    const selected = !!block && block.id === props.selectedBlockId;
    return (
      <WallCell
        key={cellKey(row, col)}
        row={row}
        col={col}
        size={sizes.cell}
        block={block}
        customTemplates={props.wall.customTemplates}
        fabricPaints={block ? fabricsOf(block) : NO_PAINTS}
        isSelected={selected}
        selectedRegionId={selected ? props.selectedRegionId : null}
        hasFabricSelected={!!props.selectedFabricId}
        templateChosen={!!props.selectedTemplateId}
        isDragOver={sameCell(dragOver, here)}
        inFill={!!fill && inRect(fill.start, fill.end, row, col)}
        showHint={sameCell(hint, here)}
        picker={sameCell(picker, here) ? <QuickPicker onPick={gestures.pick} pickerRef={gestures.pickerRef} /> : null}
        handlers={handlers}
        blockCallbacks={blockCallbacks}
      />
    );
  };
}

const SashingPiece = memo(function SashingPiece({
  background,
  width,
  height,
}: {
  background: string;
  width: number;
  height: number;
}) {
  return <div className="sashing-cell" style={{ background, minWidth: width, minHeight: height }} />;
});

function sashedGrid(g: GridProps, frame: FrameFabrics, cell: (row: number, col: number) => ReactNode): ReactNode {
  const { wall } = g.props;
  const { cell: c, sashing: s } = g.sizes;
  const columns = sashedTracks(wall.cols, c, s)
    .map((t) => `${t}px`)
    .join(' ');
  const tracks = sashedTracks(wall.rows, c, s);
  // Each track (a row of blocks, or a strip of sashing) is a row box with its own layer, as on
  // the plain wall.
  const wallRows: ReactNode[] = [];
  for (let i = 0; i < 2 * wall.rows - 1; i++) {
    const pieces: ReactNode[] = [];
    for (let j = 0; j < 2 * wall.cols - 1; j++) {
      const piece = sashedPiece(i, j);
      if (piece.kind === 'cell') pieces.push(cell(piece.row, piece.col));
      else {
        const fabric = sashingPieceFabric(piece.kind, frame);
        pieces.push(
          <SashingPiece
            key={`s${i},${j}`}
            background={fabricBackground(fabric?.imageUrl, SASHING_PLAIN)}
            width={j % 2 ? s : c}
            height={i % 2 ? s : c}
          />,
        );
      }
    }
    wallRows.push(
      <div
        key={i}
        className={rowClass(g, i % 2 ? null : i / 2)}
        role={i % 2 ? 'none' : 'row'}
        style={{ display: 'grid', gridTemplateColumns: columns, height: tracks[i] }}
      >
        {i % 2 ? null : rowPicture(g, i / 2, c + s)}
        {pieces}
      </div>,
    );
  }
  return (
    // biome-ignore lint/a11y/useSemanticElements: the cells form one grid of places on the quilt; no table element fits a picture laid out by rows
    <div className="wall-grid" role="grid" style={{ display: 'flex', flexDirection: 'column' }}>
      {wallRows}
    </div>
  );
}

function plainGrid(g: GridProps, cell: (row: number, col: number) => ReactNode): ReactNode {
  const { rows, cols } = g.props.wall;
  const rowStyle: CSSProperties = {
    display: 'grid',
    gridTemplateColumns: `repeat(${cols}, ${g.sizes.cell}px)`,
    height: g.sizes.cell,
    gap: CELL_GAP,
  };
  // Rows are boxes of their own, each painted into its own compositor layer (wall.css), so a
  // change to one block re-rasters a strip of its row rather than the tiles of the whole wall.
  const wallRows: ReactNode[] = [];
  for (let r = 0; r < rows; r++) {
    const cells: ReactNode[] = [];
    for (let c = 0; c < cols; c++) cells.push(cell(r, c));
    wallRows.push(
      // biome-ignore lint/a11y/useSemanticElements lint/a11y/useFocusableInteractive: a row of the wall's grid; its cells take the focus
      <div key={r} className={rowClass(g, r)} role="row" style={rowStyle}>
        {rowPicture(g, r, g.sizes.cell + CELL_GAP)}
        {cells}
      </div>,
    );
  }
  return (
    // biome-ignore lint/a11y/useSemanticElements: the cells form one grid of places on the quilt; no table element fits a picture laid out by rows
    <div className="wall-grid" role="grid" style={{ display: 'flex', flexDirection: 'column', gap: CELL_GAP }}>
      {wallRows}
    </div>
  );
}

function brickGrid(g: GridProps, cell: (row: number, col: number) => ReactNode): ReactNode {
  const { rows, cols } = g.props.wall;
  // Each row is keyed by its row number, which is what it is: rows are never reordered.
  const brickRows: ReactNode[] = [];
  for (let r = 0; r < rows; r++) {
    const cells: ReactNode[] = [];
    for (let c = 0; c < cols; c++) cells.push(cell(r, c));
    brickRows.push(
      // biome-ignore lint/a11y/useSemanticElements lint/a11y/useFocusableInteractive: a row of the wall's grid; its cells take the focus
      <div
        key={r}
        className={`brick-row ${rowClass(g, r)}`}
        role="row"
        style={{ display: 'flex', gap: CELL_GAP, marginLeft: brickIndent(r, g.sizes.cell) }}
      >
        {rowPicture(g, r, g.sizes.cell + CELL_GAP)}
        {cells}
      </div>,
    );
  }
  return (
    // biome-ignore lint/a11y/useSemanticElements: the cells form one grid of places on the quilt; no table element fits a picture laid out by rows
    <div
      className="wall-grid wall-grid-brick"
      role="grid"
      style={{ display: 'flex', flexDirection: 'column', gap: CELL_GAP }}
    >
      {brickRows}
    </div>
  );
}

/** Wraps the grid in the inner and the outer border, each only when it has a width. */
function framed(grid: ReactNode, sizes: WallSizes, frame: FrameFabrics): ReactNode {
  let out = grid;
  if (sizes.innerBorder > 0) {
    out = (
      <div
        className="wall-inner-border"
        style={{
          padding: sizes.innerBorder,
          background: fabricBackground(frame.innerBorder?.imageUrl, INNER_BORDER_PLAIN),
        }}
      >
        {out}
      </div>
    );
  }
  if (sizes.border > 0) {
    out = (
      <div
        className="wall-border"
        style={{
          padding: sizes.border,
          borderRadius: 4,
          background: fabricBackground(frame.border?.imageUrl, BORDER_PLAIN),
        }}
      >
        {out}
      </div>
    );
  }
  return out;
}

export function DesignWall(props: DesignWallProps) {
  const [ref, measured, ready] = useMeasuredSize<HTMLDivElement>();
  const scale = useViewScale(ref);
  const sizes = wallSizes(props.wall, measured);
  const gestures = useWallGestures({
    blocks: props.wall.blocks,
    selectedTemplateId: props.selectedTemplateId,
    onPlaceBlock: props.onPlaceBlock,
    onPlaceBlockRange: props.onPlaceBlockRange,
    onRemoveBlock: props.onRemoveBlock,
    onSwapBlocks: props.onSwapBlocks,
  });
  const blockCallbacks = useBlockCallbacks(props);
  const blockFabrics = useBlockFabrics(props.fabrics, props.wall.blocks.length);
  const pictureOf = usePictures(props.wall.customTemplates, blockFabrics.of, props.wall.blocks.length);
  const byCell = blocksByCell(props.wall.blocks);
  const g: GridProps = { props, sizes, gestures, blockCallbacks, fabricsOf: blockFabrics.of, pictureOf, byCell };
  const drawGrid = () => {
    const cell = cellRenderer(g);
    const frame = frameFabrics(props.wall, props.fabrics);
    const grid =
      props.wall.layout === 'brick'
        ? brickGrid(g, cell)
        : sizes.sashing > 0
          ? sashedGrid(g, frame, cell)
          : plainGrid(g, cell);
    return framed(grid, sizes, frame);
  };
  return (
    <div
      className="design-wall-canvas"
      ref={ref}
      data-cell-size={sizes.cell}
      data-photos-ready={blockFabrics.photosReady}
    >
      <ViewScale.Provider value={scale}>{ready && blockFabrics.settled && drawGrid()}</ViewScale.Provider>
    </div>
  );
}
