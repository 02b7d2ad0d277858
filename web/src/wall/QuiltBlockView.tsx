// One placed block drawn as a picture at a given size, from the render core (`block-painter`).
// Two layers: the resting picture, painted when the block's own inputs change and it is in view,
// and, while the block is selected or under the pointer, an interactive picture over it with the
// selection and the pointer's dimming. Which region the pointer is on comes from the template's
// geometry (`region-hit`), not from page elements. It holds no state of the design and changes
// nothing: pointer actions go out through the wall's callbacks with the model's ids.
import {
  memo,
  useContext,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type MouseEvent,
  type PointerEvent,
} from 'react';
import { findTemplate } from '../catalogue';
import type { BlockTemplate, Fabric, PlacedBlock } from '../model';
import { fabricPaintOf, type FabricPaint } from './block-fabrics';
import { paintBlock, type BlockLook, type Scratch } from './block-painter';
import { blockRegionAt, wallFills, type WallPicture } from './block-picture';
import { lendLiveCanvas, takeBackLiveCanvas } from './live-canvas';
import { liveChange, NOTHING, noteShown, shownOn, type LiveLook } from './live-paint';
import { paintNow, pictureChanged, watchPicture } from './picture-queue';
import { SETTING_PLAIN, surfaceColour } from './surface';
import { ViewScale } from './view-scale';
import './wall.css';

export const REGION_TOOLTIP_SUFFIX = ' — right-click to clear fabric';

export interface QuiltBlockViewProps {
  block: PlacedBlock;
  customTemplates?: readonly BlockTemplate[];
  fabrics: readonly Fabric[];
  /**
   * The fabrics this block uses, as its wall looks them up (stable while they do not change);
   * when given, `fabrics` is not read.
   */
  fabricPaints?: readonly FabricPaint[];
  isSelected: boolean;
  /** The selected region, given to the selected block only. */
  selectedRegionId: string | null;
  /** Side of the drawing in pixels. */
  size: number;
  hasFabricSelected: boolean;
  /** Stands the block on its tip, in a box as wide as its diagonal (the on-point wall). */
  onPoint?: boolean;
  /**
   * The resting picture is painted by the wall's row (`RowPicture`) under this view, which then
   * only takes the pointer and shows the interactive picture.
   */
  restInRow?: boolean;
  onClickRegion: (blockId: string, regionId: string) => void;
  onClickBlock: (blockId: string) => void;
  onClearRegion?: (blockId: string, regionId: string) => void;
  onClearBlock?: (blockId: string) => void;
}

const HOVER_OPACITY = 0.85;
const TARGET_OPACITY = 0.7;

let scratchCanvas: HTMLCanvasElement | null = null;
/** One cleared canvas for the pointer's dimming, shared by every block (one is under it at a time). */
const scratch: Scratch = (w, h) => {
  scratchCanvas ??= document.createElement('canvas');
  if (scratchCanvas.width !== w || scratchCanvas.height !== h) [scratchCanvas.width, scratchCanvas.height] = [w, h];
  const ctx = scratchCanvas.getContext('2d');
  if (!ctx) return null;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.clearRect(0, 0, w, h);
  return { canvas: scratchCanvas, ctx };
};

/**
 * Sizes the canvas for the scale and paints the block into it (over what it holds, where `keep`);
 * nothing where there is no 2D canvas.
 */
function paintInto(
  canvas: HTMLCanvasElement,
  box: number,
  size: number,
  scale: number,
  onPoint: boolean,
  draw: (ctx: CanvasRenderingContext2D) => void,
  keep = false,
) {
  const px = Math.max(1, Math.round(box * scale));
  if (canvas.width !== px || canvas.height !== px) [canvas.width, canvas.height] = [px, px];
  const ctx = canvas.getContext('2d');
  if (!ctx) return;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  if (!keep) ctx.clearRect(0, 0, px, px);
  ctx.scale(px / box, px / box);
  if (onPoint) {
    ctx.translate(box / 2, box / 2);
    ctx.rotate(Math.PI / 4);
    ctx.translate(-size / 2, -size / 2);
  }
  draw(ctx);
}

interface PointerContext {
  props: QuiltBlockViewProps;
  picture: () => WallPicture;
  size: number;
  box: number;
  onPoint: boolean;
  hover: number;
  setHover: (index: number) => void;
}

/** The block's pointer handlers: each finds its region from the template's geometry. */
function pointerHandlers({ props, picture, size, box, onPoint, hover, setHover }: PointerContext) {
  const id = props.block.id;
  /** The region at the event's point, or -1 where no region of the block lies. */
  const regionOf = (e: MouseEvent) => {
    const r = (e.currentTarget as Element).getBoundingClientRect();
    if (!(r.width > 0 && r.height > 0)) return -1;
    return blockRegionAt(picture(), size, onPoint, [
      ((e.clientX - r.left) / r.width) * box,
      ((e.clientY - r.top) / r.height) * box,
    ]);
  };
  return {
    onClick(e: MouseEvent) {
      e.stopPropagation();
      const i = regionOf(e);
      if (i >= 0) props.onClickRegion(id, picture().fills[i].regionId);
      else props.onClickBlock(id);
    },
    onContextMenu(e: MouseEvent) {
      const i = regionOf(e);
      if (i < 0) return;
      e.preventDefault();
      // An unfilled region lets the right-click through to the wall, which may remove the block.
      const fill = picture().fills[i];
      if (fill.assigned && props.onClearRegion) {
        e.stopPropagation();
        props.onClearRegion(id, fill.regionId);
      }
    },
    onDoubleClick(e: MouseEvent) {
      e.stopPropagation();
      props.onClearBlock?.(id);
    },
    onPointerMove(e: PointerEvent) {
      const i = regionOf(e);
      if (i !== hover) setHover(i);
    },
    onPointerLeave: () => setHover(-1),
  };
}

/** `make`'s value, made on the first call and kept. */
function once<T>(make: () => T): () => T {
  let made: { value: T } | null = null;
  return () => {
    made ??= { value: make() };
    return made.value;
  };
}

function QuiltBlockViewImpl(props: QuiltBlockViewProps) {
  const { block, customTemplates, fabrics, fabricPaints, isSelected, selectedRegionId, size, hasFabricSelected } =
    props;
  const onPoint = !!props.onPoint;
  const restInRow = !!props.restInRow;
  const box = onPoint ? size * Math.SQRT2 : size;
  const scale = useContext(ViewScale);
  const restRef = useRef<HTMLCanvasElement>(null);
  const boxRef = useRef<HTMLDivElement>(null);
  const liveRef = useRef<HTMLCanvasElement | null>(null);
  const [hover, setHover] = useState(-1);
  const template = findTemplate(block.templateId, customTemplates);
  const paints = useMemo(() => fabricPaints ?? fabrics.map(fabricPaintOf), [fabricPaints, fabrics]);
  // Made when first needed: a block resting in its row's picture needs its fills only once the
  // pointer reaches it or it is selected, and its row has fills of its own (2,700 at a mosaic).
  const picture = useMemo(
    () => (template ? once(() => wallFills(template, block, paints)) : null),
    [template, block, paints],
  );
  const live = isSelected || hover >= 0;

  useLayoutEffect(() => {
    const el = restRef.current;
    return el ? watchPicture(el) : undefined;
  }, []);
  // The resting picture: painted when its own inputs change, once it is in view.
  useLayoutEffect(() => {
    const el = restRef.current;
    if (!el || !picture || restInRow) return;
    pictureChanged(el, () => {
      const p = picture();
      paintInto(el, box, size, scale, onPoint, (ctx) =>
        paintBlock({ ctx, x: 0, y: 0, n: size }, p, { fit: 'cover', outline: p.outline }),
      );
    });
  }, [picture, box, size, scale, onPoint, restInRow]);
  // The interactive picture's canvas, lent while the block is live, right after the block's own
  // element, where it would be rendered.
  useLayoutEffect(() => {
    const own = restInRow ? boxRef.current : restRef.current;
    if (!live || !own) return;
    const canvas = lendLiveCanvas(own, box);
    liveRef.current = canvas;
    return () => {
      liveRef.current = null;
      takeBackLiveCanvas(canvas);
    };
  }, [live, restInRow, box]);
  // The interactive picture: painted in the frame of the change that shows it; where the canvas
  // already shows this block, only the regions whose look changed.
  useLayoutEffect(() => {
    const el = liveRef.current;
    if (!el || !picture || !live) return;
    const p = picture();
    const opacity = hasFabricSelected ? TARGET_OPACITY : HOVER_OPACITY;
    // Over the row's picture it must hide what lies under it, as the cell's surface (or the
    // on-point setting) does.
    const ground = restInRow ? (onPoint ? SETTING_PLAIN : surfaceColour(el)) : undefined;
    const selected = isSelected ? p.fills.findIndex((f) => f.regionId === selectedRegionId) : -1;
    const now: LiveLook = { picture: p, box, size, scale, onPoint, ground, opacity, hover, isSelected, selected };
    const only = liveChange(shownOn(el), now);
    const look: BlockLook = {
      fit: 'cover',
      outline: p.outline,
      isSelected,
      selectedRegionId,
      hover: hover >= 0 ? { index: hover, opacity } : undefined,
      ground,
    };
    if (only !== NOTHING) {
      paintInto(
        el,
        box,
        size,
        scale,
        onPoint,
        (ctx) => paintBlock({ ctx, x: 0, y: 0, n: size, scratch, only }, p, look),
        !!only,
      );
      noteShown(el, now);
    }
    // The resting picture shows again when this one goes: it must be there by then.
    if (restRef.current && !restInRow) paintNow(restRef.current);
  }, [picture, live, isSelected, selectedRegionId, hover, hasFabricSelected, box, size, scale, onPoint, restInRow]);

  if (!template || !picture) return null;

  const handlers = pointerHandlers({ props, picture, size, box, onPoint, hover, setHover });
  const region = hover >= 0 ? template.regions[hover] : undefined;
  const own = {
    className: isSelected ? 'quilt-block selected' : 'quilt-block',
    'data-template-id': block.templateId,
    title: region ? `${region.name}${REGION_TOOLTIP_SUFFIX}` : undefined,
    ...handlers,
  };
  return restInRow ? (
    <div ref={boxRef} {...own} style={{ width: box, height: box }} />
  ) : (
    <canvas ref={restRef} {...own} style={{ width: box, height: box, opacity: live ? 0 : undefined }} />
  );
}

export const QuiltBlockView = memo(QuiltBlockViewImpl);
