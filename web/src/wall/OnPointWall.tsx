// The design wall for the on-point layout: blocks turned 45 degrees standing on their tips, and
// the setting area around and between them painted with one fabric. One SVG drawing fitted to the
// element, with the resting blocks of each row painted into one picture (`RowPicture`) under the
// cells; every change goes out through the callbacks.
import { useCallback, useId, useMemo, useState, type DragEvent, type ReactNode, type RefObject } from 'react';
import { TEMPLATE_DRAG_TYPE } from '../catalogue';
import { drawableImageAddress, type Cell, type PlacedBlock } from '../model';
import { NO_PAINTS, useBlockFabrics, type BlockFabrics } from './block-fabrics';
import type { WallPicture } from './block-picture';
import { idPrefix } from './dom-ids';
import { menuTarget } from './grid-keys';
import {
  cellCentre,
  cornerTriangles,
  ON_POINT_MARGIN,
  onPointGeometry,
  polygonPath,
  type OnPointGeometry,
} from './on-point-geometry';
import { OnPointCell, type DiamondHandlers } from './OnPointCell';
import { RowPicture, type RowBlock } from './RowPicture';
import { SETTING_PLAIN } from './surface';
import { useBlockCallbacks } from './use-block-callbacks';
import { useGridKeys, type GridKeyProps } from './use-grid-keys';
import { useLatest, useMeasuredSize } from './use-measured-size';
import { usePictures } from './use-pictures';
import { useViewScale, ViewScale } from './view-scale';
import { blocksByCell, cellKey, dropAction, sameCell } from './wall-gestures';
import { namedFabric } from './wall-geometry';
import type { BlockCallbacks, WallViewProps } from './wall-props';
import './wall.css';

export interface OnPointWallProps extends WallViewProps {
  onSetSettingFabric: (fabricId: string) => void;
}

const SETTING_TILE = 80;

function useDiamondHandlers(props: OnPointWallProps, occupied: Map<string, unknown>) {
  const latest = useLatest({ props, occupied });
  const [dragOver, setDragOver] = useState<Cell | null>(null);
  const [source, setSource] = useState<Cell | null>(null);
  const sourceRef = useLatest(source);
  const clear = useCallback(() => {
    setSource(null);
    setDragOver(null);
  }, []);
  const handlers = useMemo<DiamondHandlers>(
    () => ({
      click(row, col) {
        const { selectedTemplateId, onPlaceBlock } = latest.current.props;
        if (selectedTemplateId) onPlaceBlock(selectedTemplateId, row, col);
      },
      dragStart(row, col) {
        setSource({ row, col });
      },
      dragOver(row, col, e: DragEvent) {
        e.preventDefault();
        setDragOver((c) => (sameCell(c, { row, col }) ? c : { row, col }));
      },
      drop(row, col, e: DragEvent) {
        e.preventDefault();
        const { props: p, occupied: occ } = latest.current;
        const action = dropAction(
          e.dataTransfer.getData(TEMPLATE_DRAG_TYPE),
          sourceRef.current,
          occ.has(cellKey(row, col)),
          true,
        );
        clear();
        if (action.kind === 'place') p.onPlaceBlock(action.templateId, row, col);
        else if (action.kind === 'swap') p.onSwapBlocks(action.from.row, action.from.col, row, col);
      },
      dragEnd: clear,
    }),
    [latest, sourceRef, clear],
  );
  return { handlers, dragOver };
}

interface DrawingProps {
  props: OnPointWallProps;
  g: OnPointGeometry;
  byCell: Map<string, PlacedBlock>;
  handlers: DiamondHandlers;
  dragOver: Cell | null;
  blockCallbacks: BlockCallbacks;
  prefix: string;
  fabricsOf: BlockFabrics['of'];
  pictureOf: (block: PlacedBlock) => WallPicture | null;
  /** The wall's one tab stop and the grid's key handling. */
  focus: Cell;
  keys: GridKeyProps;
}

/**
 * The resting pictures of each row of diamonds: one canvas over the setting and under the cells,
 * the box of each block's diamond side by side (neighbours touch at their tips).
 */
function rowPictures({ props, g, byCell, pictureOf }: DrawingProps): ReactNode[] {
  const { rows, cols } = props.wall;
  const d = g.diagonal;
  const out: ReactNode[] = [];
  for (let r = 0; r < rows; r++) {
    const blocks: RowBlock[] = [];
    for (let c = 0; c < cols; c++) {
      const block = byCell.get(cellKey(r, c));
      const picture = block && pictureOf(block);
      if (picture) blocks.push({ x: c * d, picture });
    }
    out.push(
      <foreignObject
        key={r}
        className="on-point-row"
        x={ON_POINT_MARGIN + d / 2}
        y={ON_POINT_MARGIN + (r + 0.5) * d}
        width={cols * d}
        height={d}
        pointerEvents="none"
      >
        <RowPicture blocks={blocks} width={cols * d} cell={d} onPointSide={g.side} row={r} />
      </foreignObject>,
    );
  }
  return out;
}

function diamonds({
  props,
  g,
  byCell,
  handlers,
  dragOver,
  blockCallbacks,
  fabricsOf,
  focus,
}: DrawingProps): ReactNode[] {
  const { wall } = props;
  const rows: ReactNode[] = [];
  for (let r = 0; r < wall.rows; r++) {
    const cells: ReactNode[] = [];
    for (let c = 0; c < wall.cols; c++) {
      const block = byCell.get(cellKey(r, c));
      const selected = !!block && block.id === props.selectedBlockId;
      const [cx, cy] = cellCentre(g, r, c);
      cells.push(
        <OnPointCell
          key={cellKey(r, c)}
          row={r}
          col={c}
          cx={cx}
          cy={cy}
          side={g.side}
          block={block}
          customTemplates={wall.customTemplates}
          fabricPaints={block ? fabricsOf(block) : NO_PAINTS}
          isSelected={selected}
          selectedRegionId={selected ? props.selectedRegionId : null}
          hasFabricSelected={!!props.selectedFabricId}
          templateChosen={!!props.selectedTemplateId}
          isDragOver={sameCell(dragOver, { row: r, col: c })}
          tabStop={focus.row === r && focus.col === c}
          handlers={handlers}
          blockCallbacks={blockCallbacks}
        />,
      );
    }
    rows.push(
      // biome-ignore lint/a11y/useSemanticElements: a row of the wall's grid, drawn in the setting's SVG
      <g key={r} role="row">
        {cells}
      </g>,
    );
  }
  return rows;
}

function drawing(d: DrawingProps): ReactNode {
  const { props, g, prefix } = d;
  const { quilt, drawing: size } = g;
  // Two walls on one page (the snapshot comparison) must each reach their own definitions.
  const patternId = `setting-fabric-pattern-${prefix}`;
  const clipId = `quilt-rect-clip-${prefix}`;
  const settingImage = drawableImageAddress(namedFabric(props.fabrics, props.wall.settingFabricId)?.imageUrl);
  const settingFill = settingImage ? `url(#${patternId})` : SETTING_PLAIN;
  const settingStyle = { cursor: props.selectedFabricId ? 'pointer' : 'default' };
  const onSettingClick = () => {
    if (props.selectedFabricId) props.onSetSettingFabric(props.selectedFabricId);
  };
  return (
    // biome-ignore lint/a11y/noSvgWithoutTitle: the wall has no one name to give; a title would show as a tooltip over every cell without its own
    <svg className="on-point-svg" width={size.width} height={size.height} viewBox={`0 0 ${size.width} ${size.height}`}>
      <defs>
        {settingImage && (
          <pattern id={patternId} patternUnits="userSpaceOnUse" width={SETTING_TILE} height={SETTING_TILE}>
            <image
              href={settingImage}
              width={SETTING_TILE}
              height={SETTING_TILE}
              preserveAspectRatio="xMidYMid slice"
            />
          </pattern>
        )}
        <clipPath id={clipId}>
          <rect x={quilt.x} y={quilt.y} width={quilt.width} height={quilt.height} rx={4} />
        </clipPath>
      </defs>
      <rect x={0} y={0} width={size.width} height={size.height} rx={8} fill="#e0d8d0" />
      {/* biome-ignore lint/a11y/useSemanticElements: the cells form one grid of places on the quilt, drawn in the setting's SVG */}
      <g clipPath={`url(#${clipId})`} role="grid" {...d.keys}>
        {/* biome-ignore lint/a11y/noStaticElementInteractions: the setting takes the chosen fabric on a pointer click, like the regions of the blocks */}
        <rect
          className="setting-area"
          x={quilt.x}
          y={quilt.y}
          width={quilt.width}
          height={quilt.height}
          fill={settingFill}
          style={settingStyle}
          onClick={onSettingClick}
        />
        {cornerTriangles(g, props.wall.rows, props.wall.cols).map((t) => {
          const outline = polygonPath(t);
          return (
            // biome-ignore lint/a11y/noStaticElementInteractions: part of the setting, which takes the chosen fabric on a pointer click
            <path
              key={outline}
              className="setting-corner"
              d={outline}
              fill={settingFill}
              stroke="#ccc"
              strokeWidth={0.5}
              style={settingStyle}
              onClick={onSettingClick}
            />
          );
        })}
        {rowPictures(d)}
        {diamonds(d)}
      </g>
      <rect
        x={quilt.x}
        y={quilt.y}
        width={quilt.width}
        height={quilt.height}
        rx={4}
        fill="none"
        stroke="#8b7355"
        strokeWidth={2}
        pointerEvents="none"
      />
    </svg>
  );
}

/** The wall's keys: Enter or Space as a click on the diamond, the menu key as a right-click on its block. */
function useDiamondKeys(
  props: OnPointWallProps,
  byCell: Map<string, PlacedBlock>,
  handlers: DiamondHandlers,
  blockCallbacks: BlockCallbacks,
  pitch: number,
  scroller: RefObject<HTMLElement | null>,
) {
  return useGridKeys({
    rows: props.wall.rows,
    cols: props.wall.cols,
    pitch,
    scroller,
    activate({ row, col }) {
      const block = byCell.get(cellKey(row, col));
      if (block) blockCallbacks.onClickBlock(block.id);
      else handlers.click(row, col);
    },
    // This wall removes no blocks: only a filled region is cleared, as a right-click on it does.
    menu({ row, col }) {
      const block = byCell.get(cellKey(row, col));
      if (!block) return;
      const target = menuTarget(block, props.selectedBlockId, props.selectedRegionId);
      if (target.kind === 'region') blockCallbacks.onClearRegion?.(block.id, target.regionId);
    },
  });
}

export function OnPointWall(props: OnPointWallProps) {
  const [ref, measured, ready] = useMeasuredSize<HTMLDivElement>();
  const scale = useViewScale(ref);
  const g = onPointGeometry(props.wall.rows, props.wall.cols, measured);
  const byCell = useMemo(() => blocksByCell(props.wall.blocks), [props.wall.blocks]);
  const { handlers, dragOver } = useDiamondHandlers(props, byCell);
  const blockCallbacks = useBlockCallbacks(props);
  const prefix = idPrefix(useId());
  const blockFabrics = useBlockFabrics(props.fabrics, props.wall.blocks.length);
  const fabricsOf = blockFabrics.of;
  const pictureOf = usePictures(props.wall.customTemplates, fabricsOf, props.wall.blocks.length);
  const keys = useDiamondKeys(props, byCell, handlers, blockCallbacks, g.diagonal, ref);
  return (
    <div className="design-wall-canvas on-point-canvas" ref={ref} data-photos-ready={blockFabrics.photosReady}>
      <ViewScale.Provider value={scale}>
        {ready &&
          blockFabrics.settled &&
          drawing({
            props,
            g,
            byCell,
            handlers,
            dragOver,
            blockCallbacks,
            prefix,
            fabricsOf,
            pictureOf,
            focus: keys.focus,
            keys: keys.gridProps,
          })}
      </ViewScale.Provider>
    </div>
  );
}
