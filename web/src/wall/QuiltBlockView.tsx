// One placed block drawn as SVG at a given pixel size. It holds no state and changes nothing:
// pointer actions go out through the wall's callbacks with the model's ids. Memoised, so a wall
// that changes one block draws only that block again.
import { memo, useId, useMemo, useState, type MouseEvent } from 'react';
import { findTemplate } from '../catalogue';
import type { BlockTemplate, Fabric, PlacedBlock } from '../model';
import { sourceFromList } from './block-fabrics';
import {
  idPrefix,
  paintBlock,
  SELECTED_STROKE,
  type FabricPaint,
  type FabricPattern,
  type SharedPattern,
} from './block-paint';
import { blockTransform } from './block-transform';
import './wall.css';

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
  onClickRegion: (blockId: string, regionId: string) => void;
  onClickBlock: (blockId: string) => void;
  onClearRegion?: (blockId: string, regionId: string) => void;
  onClearBlock?: (blockId: string) => void;
}

function Pattern({ p }: { p: FabricPattern }) {
  return (
    <pattern
      id={p.id}
      patternUnits="userSpaceOnUse"
      x={p.box.x}
      y={p.box.y}
      width={p.box.width}
      height={p.box.height}
      patternTransform={p.transform}
    >
      <image href={p.href} x={0} y={0} width={p.box.width} height={p.box.height} preserveAspectRatio="xMidYMid slice" />
    </pattern>
  );
}

function Shared({ p }: { p: SharedPattern }) {
  return (
    <pattern
      id={p.id}
      patternUnits="objectBoundingBox"
      width={1}
      height={1}
      viewBox={`0 0 ${p.width} ${p.height}`}
      preserveAspectRatio="xMidYMid slice"
    >
      <image href={p.href} width={p.width} height={p.height} />
    </pattern>
  );
}

/** The index of the region an event happened on, or -1 when it happened where no region lies. */
function regionIndexOf(e: MouseEvent): number {
  const el = (e.target as Element).closest?.('[data-region-index]');
  return el ? Number(el.getAttribute('data-region-index')) : -1;
}

function QuiltBlockViewImpl(props: QuiltBlockViewProps) {
  const { block, customTemplates, fabrics, fabricPaints, isSelected, selectedRegionId, size, hasFabricSelected } =
    props;
  const prefix = idPrefix(useId());
  // Only the region under the pointer carries its tooltip: thirteen thousand <title> elements on
  // a large wall cost the browser seconds of layout, and only one can be seen at a time.
  const [hover, setHover] = useState(-1);
  const template = findTemplate(block.templateId, customTemplates);
  const paint = useMemo(() => {
    if (!template) return null;
    const source = fabricPaints ? sourceFromList(fabricPaints) : fabrics;
    return paintBlock(template, block, source, { prefix, isSelected, selectedRegionId, hasFabricSelected });
  }, [template, block, fabrics, fabricPaints, prefix, isSelected, selectedRegionId, hasFabricSelected]);
  if (!template || !paint) return null;

  const onClick = (e: MouseEvent) => {
    e.stopPropagation();
    const i = regionIndexOf(e);
    if (i >= 0) props.onClickRegion(block.id, paint.regions[i].id);
    else props.onClickBlock(block.id);
  };
  const onContextMenu = (e: MouseEvent) => {
    const i = regionIndexOf(e);
    if (i < 0) return;
    e.preventDefault();
    // An unfilled region lets the right-click through to the wall, which may remove the block.
    if (paint.regions[i].filled && props.onClearRegion) {
      e.stopPropagation();
      props.onClearRegion(block.id, paint.regions[i].id);
    }
  };
  const onDoubleClick = (e: MouseEvent) => {
    e.stopPropagation();
    props.onClearBlock?.(block.id);
  };

  return (
    // biome-ignore lint/a11y/useKeyWithClickEvents lint/a11y/noSvgWithoutTitle: regions are filled with the pointer by design, and each shows its own title on hover, which a title for the block would cover
    <svg
      className={isSelected ? 'quilt-block selected' : 'quilt-block'}
      viewBox={template.viewBox}
      width={size}
      height={size}
      preserveAspectRatio="none"
      style={{ transform: blockTransform(block) }}
      onClick={onClick}
      onContextMenu={onContextMenu}
      onDoubleClick={onDoubleClick}
      onPointerOver={(e) => setHover(regionIndexOf(e))}
      onPointerLeave={() => setHover(-1)}
    >
      {paint.patterns.length + paint.shared.length > 0 && (
        <defs>
          {paint.shared.map((p) => (
            <Shared key={p.id} p={p} />
          ))}
          {paint.patterns.map((p) => (
            <Pattern key={p.id} p={p} />
          ))}
        </defs>
      )}
      {paint.regions.map((r, i) => (
        <path
          // biome-ignore lint/suspicious/noArrayIndexKey: regions are the template's fixed list, found by position (data-region-index); a custom template's region ids may repeat
          key={i}
          data-region-index={i}
          d={r.path}
          fill={r.fill}
          stroke={r.stroke}
          strokeWidth={r.strokeWidth}
          className={r.className}
        >
          {i === hover && <title>{r.title}</title>}
        </path>
      ))}
      {isSelected && (
        <rect
          x={0}
          y={0}
          width="100%"
          height="100%"
          fill="none"
          stroke={SELECTED_STROKE}
          strokeWidth={4}
          pointerEvents="none"
        />
      )}
    </svg>
  );
}

export const QuiltBlockView = memo(QuiltBlockViewImpl);
