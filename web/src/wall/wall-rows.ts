// What each row of the straight and brick walls draws from the design, kept the same object while
// nothing of its own changes: a change to one block makes a new record for its row only, so the
// memoised rows (`WallRow`) and their pictures (`RowPicture`) of every other row are not even
// compared cell by cell.
import type { PlacedBlock } from '../model';
import type { FabricPaint } from './block-fabrics';
import type { WallPicture } from './block-picture';
import type { RowBlock } from './row-paint';
import { cellKey } from './wall-gestures';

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
  byCell: ReadonlyMap<string, PlacedBlock>;
  paintsOf: (block: PlacedBlock) => readonly FabricPaint[];
  pictureOf: (block: PlacedBlock) => WallPicture | null;
  empty: readonly FabricPaint[];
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
function rowModel(row: number, inputs: RowInputs, prev: RowModel | undefined): RowModel {
  const { cols, pitch, byCell, paintsOf, pictureOf, empty } = inputs;
  const blocks: (PlacedBlock | undefined)[] = [];
  const paints: (readonly FabricPaint[])[] = [];
  const pictures: RowBlock[] = [];
  for (let c = 0; c < cols; c++) {
    const block = byCell.get(cellKey(row, c));
    blocks.push(block);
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

/** Every row's model; rows whose blocks, fabrics and pictures are unchanged keep their record. */
export function rowModels(inputs: RowInputs, prev: readonly RowModel[]): RowModel[] {
  const out: RowModel[] = [];
  for (let r = 0; r < inputs.rows; r++) out.push(rowModel(r, inputs, prev[r]));
  return out;
}
