// The design wall for the straight and brick layouts: a grid of square cells fitted to the
// element, with sashing between the blocks and an outer and inner border around them. Every
// change goes out through the callbacks; the wall keeps only gesture state that is never stored.
import { useMemo, useRef, type ReactNode, type RefObject } from 'react';
import type { Cell, PlacedBlock } from '../model';
import { NO_PAINTS, useBlockFabrics } from './block-fabrics';
import { fabricBackground } from './fabric-image';
import { menuTarget } from './grid-keys';
import { usePictures } from './use-pictures';
import { useBlockCallbacks } from './use-block-callbacks';
import { useGridKeys, type GridKeyProps } from './use-grid-keys';
import { useMeasuredSize } from './use-measured-size';
import { useWallGestures, type FillRect, type WallGestures } from './use-wall-gestures';
import { useViewScale, ViewScale } from './view-scale';
import {
  brickIndent,
  CELL_GAP,
  frameFabrics,
  sashedTracks,
  sashingPieceFabric,
  wallSizes,
  type FrameFabrics,
  type WallSizes,
} from './wall-geometry';
import type { BlockCallbacks, WallViewProps } from './wall-props';
import { rowModels, type RowModel, type RowModels } from './wall-rows';
import { SashingPiece, WallRow, type RowKind } from './WallRow';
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
  /** Each row's own record, kept while none of its blocks, fabrics or pictures changes. */
  models: readonly RowModel[];
  /** The selected block's cell, or null. */
  selected: Cell | null;
  /** The wall's one tab stop and the grid's key handling. */
  focus: Cell;
  keys: GridKeyProps;
}

const NO_FILL = { fillFrom: -1, fillTo: -1 };

/** The drag fill's columns within `row`, or none. */
function fillColumns(fill: FillRect | null, row: number): { fillFrom: number; fillTo: number } {
  if (!fill || row < Math.min(fill.start.row, fill.end.row) || row > Math.max(fill.start.row, fill.end.row)) {
    return NO_FILL;
  }
  return { fillFrom: Math.min(fill.start.col, fill.end.col), fillTo: Math.max(fill.start.col, fill.end.col) };
}

const colIn = (cell: Cell | null, row: number) => (cell && cell.row === row ? cell.col : -1);

/** Row `row` with exactly the props that decide its look: what touches other rows reaches it as -1. */
function wallRow(g: GridProps, row: number, kind: RowKind, sashingBackground = ''): ReactNode {
  const { props, sizes, gestures } = g;
  const { cols } = props.wall;
  const gap = kind === 'sashed' ? sizes.sashing : CELL_GAP;
  const selectedCol = colIn(g.selected, row);
  return (
    <WallRow
      key={kind === 'sashed' ? row * 2 : row}
      row={row}
      kind={kind}
      model={g.models[row]}
      size={sizes.cell}
      width={cols * (sizes.cell + gap) - gap}
      indent={kind === 'brick' ? brickIndent(row, sizes.cell) : 0}
      sashing={kind === 'sashed' ? sizes.sashing : 0}
      sashingBackground={sashingBackground}
      customTemplates={props.wall.customTemplates}
      selectedCol={selectedCol}
      selectedRegionId={selectedCol >= 0 ? props.selectedRegionId : null}
      hasFabricSelected={!!props.selectedFabricId}
      templateChosen={!!props.selectedTemplateId}
      dragOverCol={colIn(gestures.dragOver, row)}
      hintCol={colIn(gestures.hint, row)}
      pickerCol={colIn(gestures.picker, row)}
      focusCol={colIn(g.focus, row)}
      {...fillColumns(gestures.fill, row)}
      handlers={gestures.handlers}
      blockCallbacks={g.blockCallbacks}
      pick={gestures.pick}
      pickerRef={gestures.pickerRef}
    />
  );
}

function sashedGrid(g: GridProps, frame: FrameFabrics): ReactNode {
  const { wall } = g.props;
  const { cell: c, sashing: s } = g.sizes;
  const columns = sashedTracks(wall.cols, c, s)
    .map((t) => `${t}px`)
    .join(' ');
  const sashingBackground = fabricBackground(frame.sashing?.imageUrl, SASHING_PLAIN);
  // Each track (a row of blocks, or a strip of sashing) is a row box with its own layer, as on
  // the plain wall.
  const wallRows: ReactNode[] = [];
  for (let i = 0; i < 2 * wall.rows - 1; i++) {
    if (i % 2 === 0) {
      wallRows.push(wallRow(g, i / 2, 'sashed', sashingBackground));
      continue;
    }
    const pieces: ReactNode[] = [];
    for (let j = 0; j < 2 * wall.cols - 1; j++) {
      const fabric = sashingPieceFabric(j % 2 ? 'corner' : 'sashing', frame);
      pieces.push(
        <SashingPiece
          key={`s${i},${j}`}
          background={fabricBackground(fabric?.imageUrl, SASHING_PLAIN)}
          width={j % 2 ? s : c}
          height={s}
        />,
      );
    }
    wallRows.push(
      <div
        key={i}
        className="wall-row"
        role="none"
        style={{ display: 'grid', gridTemplateColumns: columns, height: s }}
      >
        {pieces}
      </div>,
    );
  }
  return (
    // biome-ignore lint/a11y/useSemanticElements: the cells form one grid of places on the quilt; no table element fits a picture laid out by rows
    <div className="wall-grid" role="grid" style={{ display: 'flex', flexDirection: 'column' }} {...g.keys}>
      {wallRows}
    </div>
  );
}

function plainGrid(g: GridProps, kind: 'plain' | 'brick'): ReactNode {
  // Rows are boxes of their own, each painted into its own compositor layer (wall.css), so a
  // change to one block re-rasters a strip of its row rather than the tiles of the whole wall.
  // Each is keyed by its row number, which is what it is: rows are never reordered.
  const wallRows: ReactNode[] = [];
  for (let r = 0; r < g.props.wall.rows; r++) wallRows.push(wallRow(g, r, kind));
  return (
    // biome-ignore lint/a11y/useSemanticElements: the cells form one grid of places on the quilt; no table element fits a picture laid out by rows
    <div
      className={kind === 'brick' ? 'wall-grid wall-grid-brick' : 'wall-grid'}
      role="grid"
      style={{ display: 'flex', flexDirection: 'column', gap: CELL_GAP }}
      {...g.keys}
    >
      {wallRows}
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

const blockAt = (blocks: readonly PlacedBlock[], { row, col }: Cell) =>
  blocks.find((b) => b.row === row && b.col === col);

/** The wall's keys: Enter or Space as a click on the cell, the menu key as a right-click on it. */
function useWallKeys(
  props: DesignWallProps,
  gestures: WallGestures,
  blockCallbacks: BlockCallbacks,
  pitch: number,
  scroller: RefObject<HTMLElement | null>,
) {
  return useGridKeys({
    rows: props.wall.rows,
    cols: props.wall.cols,
    pitch,
    scroller,
    activate(cell) {
      const block = blockAt(props.wall.blocks, cell);
      if (block) blockCallbacks.onClickBlock(block.id);
      else gestures.handlers.click(cell.row, cell.col);
    },
    menu(cell) {
      const block = blockAt(props.wall.blocks, cell);
      if (!block) return;
      const target = menuTarget(block, props.selectedBlockId, props.selectedRegionId);
      if (target.kind === 'region' && blockCallbacks.onClearRegion)
        blockCallbacks.onClearRegion(block.id, target.regionId);
      else props.onRemoveBlock(cell.row, cell.col);
    },
  });
}

export function DesignWall(props: DesignWallProps) {
  // Only the cell size follows from the box: a new box with the same cells draws nothing new.
  const [ref, measured, ready] = useMeasuredSize<HTMLDivElement>(
    (was, now) => wallSizes(props.wall, was).cell === wallSizes(props.wall, now).cell,
  );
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
  const { blocks, rows, cols } = props.wall;
  const pitch = sizes.cell + (props.wall.layout !== 'brick' && sizes.sashing > 0 ? sizes.sashing : CELL_GAP);
  const keys = useWallKeys(props, gestures, blockCallbacks, pitch, ref);
  // A click that only selects, hovers or drags renders the wall again; each row's record stays
  // the same object, so only the rows the change touches render, and each of those only the
  // cells whose props changed.
  const previous = useRef<RowModels | null>(null);
  const { customTemplates } = props.wall;
  // biome-ignore lint/correctness/useExhaustiveDependencies: pictureOf and blockFabrics.of answer from these inputs (their caches are kept)
  const built = useMemo(
    () =>
      rowModels(
        {
          rows,
          cols,
          pitch,
          blocks,
          paintsOf: blockFabrics.of,
          pictureOf,
          empty: NO_PAINTS,
          context: [customTemplates, blockFabrics.paints],
        },
        previous.current,
      ),
    [rows, cols, pitch, blocks, customTemplates, blockFabrics.paints],
  );
  previous.current = built;
  const { models } = built;
  const selectedBlock = props.selectedBlockId ? blocks.find((b) => b.id === props.selectedBlockId) : undefined;
  const g: GridProps = {
    props,
    sizes,
    gestures,
    blockCallbacks,
    models,
    selected: selectedBlock ? { row: selectedBlock.row, col: selectedBlock.col } : null,
    focus: keys.focus,
    keys: keys.gridProps,
  };
  const drawGrid = () => {
    const frame = frameFabrics(props.wall, props.fabrics);
    const grid =
      props.wall.layout === 'brick'
        ? plainGrid(g, 'brick')
        : sizes.sashing > 0
          ? sashedGrid(g, frame)
          : plainGrid(g, 'plain');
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
