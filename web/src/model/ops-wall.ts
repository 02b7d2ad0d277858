// Operations on the wall as a whole: size, layout, finish, custom templates and appliqué.
import type { AppliquePiece, BlockTemplate, Border, Fabric, PlacedBlock, Sashing, Wall, WallLayout } from './types';
import type { DesignState, OpContext } from './design-state';
import { designState, withWall } from './design-state';
import { addFabric } from './ops-fabrics';
import { copyBlock } from './ops-blocks';
import { blockIds, createEmptyWall, fitSide, lazyIdSet, turn } from './wall';

const set = <K extends keyof Wall>(s: DesignState, key: K, value: Wall[K]) => withWall(s, { ...s.wall, [key]: value });

export function resizeWall(s: DesignState, _ctx: OpContext, askedRows: number, askedCols: number): DesignState {
  const rows = fitSide(askedRows);
  const cols = fitSide(askedCols);
  return withWall(s, { ...s.wall, rows, cols, blocks: s.wall.blocks.filter((b) => b.row < rows && b.col < cols) });
}

/** Tiles the present pattern (the span of its blocks) over the new grid, every copy with a new id. */
export function scaleWall(s: DesignState, ctx: OpContext, askedRows: number, askedCols: number): DesignState {
  // Bounded before tiling, so a huge request never builds blocks only to drop them.
  const rows = fitSide(askedRows);
  const cols = fitSide(askedCols);
  const { blocks } = s.wall;
  if (blocks.length === 0) return withWall(s, { ...s.wall, rows, cols });
  const rowPeriod = Math.max(...blocks.map((b) => b.row)) + 1;
  const colPeriod = Math.max(...blocks.map((b) => b.col)) + 1;
  const source = new Map(blocks.map((b) => [`${b.row},${b.col}`, b]));
  const taken = lazyIdSet(blockIds(s.wall));
  const tiled: PlacedBlock[] = [];
  for (let row = 0; row < rows; row++) {
    for (let col = 0; col < cols; col++) {
      const from = source.get(`${row % rowPeriod},${col % colPeriod}`);
      if (from) tiled.push(copyBlock(from, ctx.ids.blockId(taken), row, col));
    }
  }
  return withWall(s, { ...s.wall, rows, cols, blocks: tiled });
}

export function toggleLayout(s: DesignState, _ctx: OpContext, layout?: WallLayout): DesignState {
  return set(s, 'layout', layout ?? (s.wall.layout === 'straight' ? 'on-point' : 'straight'));
}

export const setSettingFabric = (s: DesignState, _ctx: OpContext, fabricId: string | null) =>
  set(s, 'settingFabricId', fabricId);
export const setBlockSize = (s: DesignState, _ctx: OpContext, inches: number) => set(s, 'blockSizeInches', inches);
export const setBorder = (s: DesignState, _ctx: OpContext, border: Border) => set(s, 'border', border);
export const setSashing = (s: DesignState, _ctx: OpContext, sashing: Sashing) => set(s, 'sashing', sashing);

/** The default wall, keeping the design's own templates and its fabrics. */
export function newProject(s: DesignState): DesignState {
  const wall = createEmptyWall();
  if (s.wall.customTemplates) wall.customTemplates = s.wall.customTemplates;
  return designState(wall, s.fabrics);
}

export function loadProjectState(_s: DesignState, _ctx: OpContext, wall: Wall, fabrics: Fabric[]): DesignState {
  return designState(wall, fabrics);
}

/** A quarter turn clockwise: (row, col) goes to (col, rows - 1 - row) and each block turns by 90. */
export function rotateQuilt(s: DesignState): DesignState {
  const { rows, cols } = s.wall;
  const blocks = s.wall.blocks
    .map((b) => ({ ...b, row: b.col, col: rows - 1 - b.row, rotation: turn(b.rotation, 90) }))
    .filter((b) => b.row >= 0 && b.row < cols && b.col >= 0 && b.col < rows);
  return withWall(s, { ...s.wall, rows: cols, cols: rows, blocks });
}

function sewnTemplate(id: string, name: string): BlockTemplate {
  return {
    id,
    name,
    category: 'foundation',
    gridSize: 1,
    defaultSizeInches: 12,
    viewBox: '0 0 200 200',
    regions: [{ id: 'photo', name: 'Sewn Block Photo', path: 'M 0 0 H 200 V 200 H 0 Z' }],
  };
}

/** Adds a one-region template for a photographed block and the photo as a fabric; places nothing. */
export function addSewnBlock(s: DesignState, ctx: OpContext, name: string, imageUrl: string): DesignState {
  const templates = s.wall.customTemplates ?? [];
  const id = ctx.ids.timedId(
    'sewn-',
    lazyIdSet(() => templates.map((t) => t.id)),
  );
  const next = set(s, 'customTemplates', [...templates, sewnTemplate(id, name)]);
  return addFabric(next, ctx, name, imageUrl);
}

export function addCustomTemplate(s: DesignState, _ctx: OpContext, template: BlockTemplate): DesignState {
  const templates = s.wall.customTemplates ?? [];
  if (templates.some((t) => t.id === template.id)) return s;
  return set(s, 'customTemplates', [...templates, template]);
}

export function addApplique(s: DesignState, _ctx: OpContext, piece: AppliquePiece): DesignState {
  return set(s, 'applique', [...(s.wall.applique ?? []), piece]);
}

export function updateApplique(
  s: DesignState,
  _ctx: OpContext,
  id: string,
  patch: Partial<AppliquePiece>,
): DesignState {
  const pieces = s.wall.applique;
  if (!pieces?.some((p) => p.id === id)) return s;
  return set(
    s,
    'applique',
    pieces.map((p) => (p.id === id ? { ...p, ...patch, id: p.id } : p)),
  );
}

export function removeApplique(s: DesignState, _ctx: OpContext, id: string): DesignState {
  const pieces = s.wall.applique;
  if (!pieces?.some((p) => p.id === id)) return s;
  return set(
    s,
    'applique',
    pieces.filter((p) => p.id !== id),
  );
}

/**
 * Moves a piece one place in the order the pieces are drawn (by `zIndex`, list order breaking
 * ties): "up" exchanges it with the piece drawn just above it, "down" with the one just below.
 * Equal `zIndex` values cannot be exchanged to any effect, so then the whole stack is numbered
 * afresh in its new order. The list itself keeps its order.
 */
export function reorderApplique(s: DesignState, _ctx: OpContext, id: string, direction: string): DesignState {
  const pieces = s.wall.applique ?? [];
  const order = drawOrder(pieces);
  const at = order.findIndex((p) => p.id === id);
  const to = direction === 'up' ? at + 1 : direction === 'down' ? at - 1 : -1;
  if (at < 0 || to < 0 || to >= order.length) return s;
  const a = order[at];
  const b = order[to];
  if (a.zIndex !== b.zIndex) {
    const swapped = new Map([
      [a, b.zIndex],
      [b, a.zIndex],
    ]);
    return set(
      s,
      'applique',
      pieces.map((p) => (swapped.has(p) ? { ...p, zIndex: swapped.get(p) as number } : p)),
    );
  }
  const moved = order.slice();
  moved[at] = b;
  moved[to] = a;
  const rank = new Map(moved.map((p, i) => [p, i]));
  return set(
    s,
    'applique',
    pieces.map((p) => (p.zIndex === rank.get(p) ? p : { ...p, zIndex: rank.get(p) as number })),
  );
}

/** The pieces bottom to top: ascending `zIndex`, list order among equals (a stable sort). */
export function drawOrder<T extends { zIndex: number }>(pieces: readonly T[]): T[] {
  return pieces.slice().sort((p, q) => p.zIndex - q.zIndex);
}
