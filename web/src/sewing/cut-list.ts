// The cut list: every piece of cloth the placed blocks need, grouped by fabric.
import type { BlockTemplate, Fabric, Wall } from '../model';
import { findTemplate } from '../catalogue';
import { describeCutPiece, type CutPieceShape } from './cut-pieces';

export interface CutListEntry {
  fabricName: string;
  fabricId: string;
  /** The first region that made the entry; kept, not shown. */
  regionName: string;
  shape: string;
  sizeInches: string;
  /** Pieces to cut; squares to cut when the pieces come from squares (see `pieces`). */
  count: number;
  /** The pieces those squares are cut into, when `count` counts squares. */
  pieces?: number;
  /** Cut around the block studio's true-size template. */
  fromTemplate?: boolean;
}

export interface CutListGroup {
  fabric: Fabric;
  entries: CutListEntry[];
}

const DEFAULT_VIEW_BOX_SIDE = 300;

/** One side of a view box: the whole-number part of its number, or 300 when that is 0 or not a number. */
function viewBoxSide(text: string | undefined): number {
  const n = Math.trunc(Number.parseFloat(text ?? ''));
  return Number.isNaN(n) || n === 0 ? DEFAULT_VIEW_BOX_SIDE : n;
}

/** The width and height of a template's view box, in its units. */
export function viewBoxSize(viewBox: string): { vw: number; vh: number } {
  const parts = viewBox.trim().split(/[\s,]+/);
  return { vw: viewBoxSide(parts[2]), vh: viewBoxSide(parts[3]) };
}

interface RegionPiece extends CutPieceShape {
  regionName: string;
  /** Entries of this shape and size, by fabric id. */
  byFabric: Map<string, CutListEntry>;
}

/**
 * The pieces of every region of a template, worked out once per template: a wall repeats a few
 * templates many times, and every block of one template yields the same pieces. Regions of equal
 * shape and size share one table of entries, so a piece is counted without building a key.
 */
function piecesOf(
  template: BlockTemplate,
  blockSize: number,
  cut: boolean,
  tables: Map<string, Map<string, CutListEntry>>,
): Map<string, RegionPiece> {
  const { vw, vh } = viewBoxSize(template.viewBox);
  const pieces = new Map<string, RegionPiece>();
  for (const region of template.regions) {
    if (pieces.has(region.id)) continue; // the first region of an id is the one an assignment names
    const piece = describeCutPiece(region.path, blockSize, vw, cut, vh);
    // NUL appears in neither text, so the key is unambiguous.
    const key = `${piece.shape}\u0000${piece.sizeInches}`;
    let byFabric = tables.get(key);
    if (!byFabric) {
      byFabric = new Map();
      tables.set(key, byFabric);
    }
    pieces.set(region.id, { ...piece, regionName: region.name, byFabric });
  }
  return pieces;
}

/** Triangles cut from squares: the entry counts the squares, and keeps the pieces they give. */
function countSquares(piece: RegionPiece): void {
  if (!piece.perSquare) return;
  for (const entry of piece.byFabric.values()) {
    if (entry.pieces !== undefined) continue; // a table shared by equal regions is counted once
    entry.pieces = entry.count;
    entry.count = Math.ceil(entry.count / piece.perSquare);
  }
}

/** The entries, sorted by fabric name and then shape in the page's locale order (a stable sort). */
export function buildCutList(wall: Wall, fabrics: readonly Fabric[], cutSize: boolean): CutListEntry[] {
  const fabricById = new Map<string, Fabric>();
  for (const f of fabrics) if (!fabricById.has(f.id)) fabricById.set(f.id, f);
  const tables = new Map<string, Map<string, CutListEntry>>();
  const templatePieces = new Map<string, Map<string, RegionPiece> | null>();
  // Entries in the order they were made: the sort below keeps that order among equals.
  const made: CutListEntry[] = [];
  for (const block of wall.blocks) {
    let pieces = templatePieces.get(block.templateId);
    if (pieces === undefined) {
      const template = findTemplate(block.templateId, wall.customTemplates);
      pieces = template ? piecesOf(template, wall.blockSizeInches, cutSize, tables) : null;
      templatePieces.set(block.templateId, pieces);
    }
    if (!pieces) continue;
    for (const a of block.fabricAssignments) {
      const piece = pieces.get(a.regionId);
      const fabric = fabricById.get(a.fabricId);
      if (!piece || !fabric) continue;
      const parts = piece.partsPerRegion ?? 1;
      const entry = piece.byFabric.get(fabric.id);
      if (entry) {
        entry.count += parts;
        continue;
      }
      const entryMade: CutListEntry = {
        fabricName: fabric.name,
        fabricId: fabric.id,
        regionName: piece.regionName,
        shape: piece.shape,
        sizeInches: piece.sizeInches,
        count: parts,
        ...(piece.fromTemplate ? { fromTemplate: true } : {}),
      };
      piece.byFabric.set(fabric.id, entryMade);
      made.push(entryMade);
    }
  }
  for (const piece of templatePieces.values()) for (const p of piece?.values() ?? []) countSquares(p);
  return made.sort((a, b) => a.fabricName.localeCompare(b.fabricName) || a.shape.localeCompare(b.shape));
}

/** Entries per fabric; groups in the order of their first entry, entries in list order. */
export function groupCutList(entries: readonly CutListEntry[], fabrics: readonly Fabric[]): CutListGroup[] {
  const groups = new Map<string, CutListGroup>();
  for (const e of entries) {
    let group = groups.get(e.fabricId);
    if (!group) {
      const fabric = fabrics.find((f) => f.id === e.fabricId);
      if (!fabric) continue;
      group = { fabric, entries: [] };
      groups.set(e.fabricId, group);
    }
    group.entries.push(e);
  }
  return [...groups.values()];
}
