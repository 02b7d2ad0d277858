// What each row of the straight and brick walls draws from the design, kept the same object while
// nothing of its own changes: a change to one block makes a new record for its row only, so the
// memoised rows (`WallRow`) and their pictures (`RowPicture`) of every other row are not even
// compared cell by cell. When only blocks changed (a fill, an undo of a batch), the rows whose
// blocks are the same objects keep their records without looking up a fabric or a picture: an
// undo of 36 blocks in six rows of a 40 x 40 wall builds six records, not forty.
import type { PlacedBlock } from '../model';
import type { FabricPaint } from './block-fabrics';
import type { WallPicture } from './block-picture';
import type { RowBlock } from './row-paint';

export interface RowModel {
  /** The block in each column, or undefined for an empty cell. */
  blocks: readonly (PlacedBlock | undefined)[];
  /** The fabrics each column's block uses (the shared empty list for an empty cell). */
  paints: readonly (readonly FabricPaint[])[];
  /** The row's resting pictures, each at its cell's left edge. */
  pictures: readonly RowBlock[];
}

export interface RowInputs {
  rows: number;
  cols: number;
  /** Distance from one cell's left edge to the next. */
  pitch: number;
  blocks: readonly PlacedBlock[];
  paintsOf: (block: PlacedBlock) => readonly FabricPaint[];
  pictureOf: (block: PlacedBlock) => WallPicture | null;
  empty: readonly FabricPaint[];
  /**
   * Everything besides the blocks that `paintsOf` and `pictureOf` answer from (the fabrics as
   * drawn, the custom templates): while each is the same, an unchanged row is not looked at.
   */
  context: readonly unknown[];
}

/** The rows' records and what they were built from. */
export interface RowModels {
  models: readonly RowModel[];
  cells: readonly (readonly (PlacedBlock | undefined)[])[];
  cols: number;
  pitch: number;
  context: readonly unknown[];
}

/** Each row's block by column (the last block given for a cell wins); blocks off the grid are left out. */
export function blocksByRow(blocks: readonly PlacedBlock[], rows: number, cols: number): (PlacedBlock | undefined)[][] {
  const out: (PlacedBlock | undefined)[][] = Array.from({ length: rows }, () => new Array(cols).fill(undefined));
  for (const b of blocks) {
    if (Number.isInteger(b.row) && Number.isInteger(b.col) && b.row >= 0 && b.row < rows && b.col >= 0 && b.col < cols)
      out[b.row][b.col] = b;
  }
  return out;
}

function sameItems<T>(a: readonly T[], b: readonly T[]): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

function samePictures(a: readonly RowBlock[], b: readonly RowBlock[]): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i].x !== b[i].x || a[i].picture !== b[i].picture) return false;
  return true;
}

/** One row's model, reusing `prev` (and each of its lists) where nothing in it changed. */
function rowModel(blocks: (PlacedBlock | undefined)[], inputs: RowInputs, prev: RowModel | undefined): RowModel {
  const { cols, pitch, paintsOf, pictureOf, empty } = inputs;
  const paints: (readonly FabricPaint[])[] = [];
  const pictures: RowBlock[] = [];
  for (let c = 0; c < cols; c++) {
    const block = blocks[c];
    paints.push(block ? paintsOf(block) : empty);
    const picture = block && pictureOf(block);
    if (picture) pictures.push({ x: c * pitch, picture });
  }
  if (!prev) return { blocks, paints, pictures };
  const next = {
    blocks: sameItems(blocks, prev.blocks) ? prev.blocks : blocks,
    paints: sameItems(paints, prev.paints) ? prev.paints : paints,
    pictures: samePictures(pictures, prev.pictures) ? prev.pictures : pictures,
  };
  return next.blocks === prev.blocks && next.paints === prev.paints && next.pictures === prev.pictures ? prev : next;
}

const sameContext = (a: RowModels | null, i: RowInputs) =>
  !!a && a.cols === i.cols && a.pitch === i.pitch && sameItems(a.context, i.context);

/**
 * Every row's model; rows whose blocks, fabrics and pictures are unchanged keep their record.
 * With the same context as `prev`, a row whose blocks are the very objects it had is kept as it
 * is; the others (and every row when the context changed) are built again and compared.
 */
export function rowModels(inputs: RowInputs, prev: RowModels | null): RowModels {
  const cells = blocksByRow(inputs.blocks, inputs.rows, inputs.cols);
  const same = sameContext(prev, inputs);
  const models: RowModel[] = [];
  for (let r = 0; r < inputs.rows; r++) {
    const before = prev?.models[r];
    const was = prev?.cells[r];
    models.push(before && same && was && sameItems(was, cells[r]) ? before : rowModel(cells[r], inputs, before));
  }
  return { models, cells, cols: inputs.cols, pitch: inputs.pitch, context: inputs.context };
}
