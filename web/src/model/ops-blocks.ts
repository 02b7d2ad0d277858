// Operations on placed blocks. Each returns a new state; unchanged blocks are shared.
import type { Cell, FabricAssignment, PlacedBlock, Wall } from './types';
import type { DesignState, OpContext } from './design-state';
import { withWall } from './design-state';
import { blockAt, blockById, blockIds, lazyIdSet, turn } from './wall';

const cellKey = (row: number, col: number) => `${row},${col}`;

/** Makes placed blocks for one operation: ids skip those already in the wall. */
function blockMaker(ctx: OpContext, wall: Wall) {
  const taken = lazyIdSet(blockIds(wall));
  return (templateId: string, row: number, col: number): PlacedBlock => ({
    id: ctx.ids.blockId(taken),
    templateId,
    fabricAssignments: [],
    rotation: 0,
    row,
    col,
  });
}

function mapBlocks(s: DesignState, fn: (b: PlacedBlock) => PlacedBlock): DesignState {
  return withWall(s, { ...s.wall, blocks: s.wall.blocks.map(fn) });
}

/** Changes the block with that id; an unknown id leaves the wall as it is. */
function updateBlock(s: DesignState, blockId: string, fn: (b: PlacedBlock) => PlacedBlock): DesignState {
  if (!blockById(s.wall, blockId)) return s;
  return mapBlocks(s, (b) => (b.id === blockId ? fn(b) : b));
}

/** The assignment rule: one per region, the new one last, keeping rotation and scale. */
export function assignRegion(block: PlacedBlock, regionId: string, fabricId: string): PlacedBlock {
  // One pass: a scrappy fill runs this for every block of the wall.
  const list: FabricAssignment[] = [];
  let old: FabricAssignment | undefined;
  for (const a of block.fabricAssignments) {
    if (a.regionId === regionId) old = a;
    else list.push(a);
  }
  list.push({ regionId, fabricId, rotation: old?.rotation ?? 0, scale: old?.scale ?? 1 });
  return { ...block, fabricAssignments: list };
}

function putInCell(wall: Wall, block: PlacedBlock): Wall {
  const blocks = wall.blocks.filter((b) => b.row !== block.row || b.col !== block.col);
  return { ...wall, blocks: [...blocks, block] };
}

export function placeBlock(s: DesignState, ctx: OpContext, templateId: string, row: number, col: number): DesignState {
  return withWall(s, putInCell(s.wall, blockMaker(ctx, s.wall)(templateId, row, col)));
}

export function placeBlockRange(s: DesignState, ctx: OpContext, templateId: string, cells: Cell[]): DesignState {
  const make = blockMaker(ctx, s.wall);
  const occupied = new Set(s.wall.blocks.map((b) => cellKey(b.row, b.col)));
  const added: PlacedBlock[] = [];
  for (const { row, col } of cells) {
    if (occupied.has(cellKey(row, col))) continue;
    occupied.add(cellKey(row, col));
    added.push(make(templateId, row, col));
  }
  return withWall(s, { ...s.wall, blocks: [...s.wall.blocks, ...added] });
}

export function fillAllBlocks(s: DesignState, ctx: OpContext, templateId: string): DesignState {
  const cells: Cell[] = [];
  for (let row = 0; row < s.wall.rows; row++) for (let col = 0; col < s.wall.cols; col++) cells.push({ row, col });
  return placeBlockRange(s, ctx, templateId, cells);
}

export function removeBlock(s: DesignState, _ctx: OpContext, row: number, col: number): DesignState {
  if (!blockAt(s.wall, row, col)) return s;
  return withWall(s, { ...s.wall, blocks: s.wall.blocks.filter((b) => b.row !== row || b.col !== col) });
}

export function assignFabric(
  s: DesignState,
  _ctx: OpContext,
  blockId: string,
  regionId: string,
  fabricId: string,
): DesignState {
  return updateBlock(s, blockId, (b) => assignRegion(b, regionId, fabricId));
}

export function clearRegionFabric(s: DesignState, _ctx: OpContext, blockId: string, regionId: string): DesignState {
  return updateBlock(s, blockId, (b) => ({
    ...b,
    fabricAssignments: b.fabricAssignments.filter((a) => a.regionId !== regionId),
  }));
}

export function clearBlockFabrics(s: DesignState, _ctx: OpContext, blockId: string): DesignState {
  return updateBlock(s, blockId, (b) => ({ ...b, fabricAssignments: [] }));
}

export function resetBlock(s: DesignState, _ctx: OpContext, blockId: string): DesignState {
  return updateBlock(s, blockId, (b) => ({ ...b, rotation: 0, flipH: false, flipV: false }));
}

export function rotateBlock(s: DesignState, _ctx: OpContext, blockId: string): DesignState {
  return updateBlock(s, blockId, (b) => ({ ...b, rotation: turn(b.rotation, 90) }));
}

export function swapBlocks(
  s: DesignState,
  _ctx: OpContext,
  row1: number,
  col1: number,
  row2: number,
  col2: number,
): DesignState {
  if (row1 === row2 && col1 === col2) return s;
  const a = blockAt(s.wall, row1, col1);
  const b = blockAt(s.wall, row2, col2);
  if (!a && !b) return s;
  return mapBlocks(s, (x) => {
    if (x === a) return { ...x, row: row2, col: col2 };
    if (x === b) return { ...x, row: row1, col: col1 };
    return x;
  });
}

/** The block's look (template, rotation, flips, assignments) in a new block at a cell. */
export function copyBlock(source: PlacedBlock, id: string, row: number, col: number): PlacedBlock {
  const copy: PlacedBlock = {
    id,
    templateId: source.templateId,
    fabricAssignments: source.fabricAssignments.slice(),
    rotation: source.rotation,
    row,
    col,
  };
  if (source.flipH !== undefined) copy.flipH = source.flipH;
  if (source.flipV !== undefined) copy.flipV = source.flipV;
  return copy;
}

export function duplicateBlock(s: DesignState, ctx: OpContext, blockId: string, row: number, col: number): DesignState {
  const source = blockById(ctx.published, blockId);
  if (!source) return s;
  const id = ctx.ids.blockId(lazyIdSet(blockIds(s.wall)));
  return withWall(s, putInCell(s.wall, copyBlock(source, id, row, col)));
}

/** Returns the state untouched (same value) when there is nothing to stamp, so nothing is recorded. */
export function stampBlockToAll(s: DesignState, ctx: OpContext, blockId: string): DesignState {
  const source = blockById(ctx.published, blockId);
  if (!source || source.fabricAssignments.length === 0) return s;
  const list = source.fabricAssignments;
  return mapBlocks(s, (b) =>
    b.id !== blockId && b.templateId === source.templateId ? { ...b, fabricAssignments: list.slice() } : b,
  );
}

/** Every block draws its own fabric for the region; an empty list leaves the state untouched. */
export function scrappyFill(s: DesignState, ctx: OpContext, regionId: string, fabricIds: string[]): DesignState {
  if (fabricIds.length === 0) return s;
  return mapBlocks(s, (b) => assignRegion(b, regionId, fabricIds[Math.floor(ctx.random() * fabricIds.length)]));
}

function flipped(b: PlacedBlock, axis: string): PlacedBlock {
  return axis === 'h' ? { ...b, flipH: !b.flipH } : { ...b, flipV: !b.flipV };
}

export function flipBlock(s: DesignState, _ctx: OpContext, blockId: string, axis: string): DesignState {
  return updateBlock(s, blockId, (b) => flipped(b, axis));
}

/** The blocks a pattern picks; "all" only where the operation allows it, unknown patterns none. */
function patternSelects(pattern: string, allowAll: boolean): (b: PlacedBlock) => boolean {
  switch (pattern) {
    case 'all':
      return () => allowAll;
    case 'alternate-row':
      return (b) => b.row % 2 !== 0;
    case 'alternate-col':
      return (b) => b.col % 2 !== 0;
    case 'alternate-checker':
      return (b) => (b.row + b.col) % 2 !== 0;
    default:
      return () => false;
  }
}

export function flipAllBlocks(s: DesignState, _ctx: OpContext, axis: string, pattern: string): DesignState {
  const selects = patternSelects(pattern, true);
  return mapBlocks(s, (b) => (selects(b) ? flipped(b, axis) : b));
}

export function rotateAlternate(s: DesignState, _ctx: OpContext, pattern: string, degrees: number): DesignState {
  const selects = patternSelects(pattern, false);
  return mapBlocks(s, (b) => (selects(b) ? { ...b, rotation: turn(b.rotation, degrees) } : b));
}

export function alternateBlocks(s: DesignState, ctx: OpContext, templateA: string, templateB: string): DesignState {
  const make = blockMaker(ctx, s.wall);
  const blocks = s.wall.blocks.slice();
  const indexOfCell = new Map(blocks.map((b, i) => [cellKey(b.row, b.col), i]));
  const appended: PlacedBlock[] = [];
  for (let row = 0; row < s.wall.rows; row++) {
    for (let col = 0; col < s.wall.cols; col++) {
      const block = make((row + col) % 2 === 0 ? templateA : templateB, row, col);
      const at = indexOfCell.get(cellKey(row, col));
      if (at === undefined) appended.push(block);
      else blocks[at] = block;
    }
  }
  return withWall(s, { ...s.wall, blocks: [...blocks, ...appended] });
}
