// How much of each fabric a design needs. One area rule serves the yardage calculator,
// the shopping list and the design exports, so their figures always agree.
import { findTemplate } from '../catalogue';
import type { Fabric, Wall } from '../model';
import { frameAreas } from './strip-cuts';

export interface FabricYardage {
  fabric: Fabric;
  /** Always a whole number of eighths of a yard. */
  yards: number;
  /** Fabric assignments naming this fabric over all placed blocks. */
  regionCount: number;
  /** Summed area before the allowance. */
  squareInches: number;
}

/** Seam allowance and waste. */
export const ALLOWANCE = 1.15;
/** Square inches in a yard of 44-inch-wide fabric. */
export const SQUARE_INCHES_PER_YARD = 1584;

/** Rounds an area up to whole eighths of a yard, in this exact order of operations. */
export function yardsForArea(squareInches: number): number {
  return Math.ceil(((squareInches * ALLOWANCE) / SQUARE_INCHES_PER_YARD) * 8) / 8;
}

function addArea(totals: Map<string, number>, fabricId: string, area: number): void {
  totals.set(fabricId, (totals.get(fabricId) ?? 0) + area);
}

function blockAreas(wall: Wall, totals: Map<string, number>, counts: Map<string, number>): void {
  const share = wall.blockSizeInches * wall.blockSizeInches;
  for (const block of wall.blocks) {
    for (const a of block.fabricAssignments) counts.set(a.fabricId, (counts.get(a.fabricId) ?? 0) + 1);
    const template = findTemplate(block.templateId, wall.customTemplates);
    if (!template || template.regions.length === 0) continue;
    const perRegion = share / template.regions.length;
    for (const a of block.fabricAssignments) addArea(totals, a.fabricId, perRegion);
  }
}

/** Sashing, cornerstones, borders and the on-point setting, as the wall draws them. */
function frameAreaTotals(wall: Wall, totals: Map<string, number>): void {
  for (const { fabricId, area } of frameAreas(wall)) addArea(totals, fabricId, area);
}

/** Yardage per fabric the design uses, largest first (ties keep the order area was first given). */
export function computeYardage(wall: Wall, fabrics: Fabric[]): FabricYardage[] {
  const totals = new Map<string, number>();
  const counts = new Map<string, number>();
  blockAreas(wall, totals, counts);
  frameAreaTotals(wall, totals);
  const byId = new Map<string, Fabric>();
  for (const f of fabrics) if (!byId.has(f.id)) byId.set(f.id, f);
  const rows: FabricYardage[] = [];
  for (const [id, area] of totals) {
    const fabric = byId.get(id);
    if (!fabric) continue;
    rows.push({ fabric, yards: yardsForArea(area), regionCount: counts.get(id) ?? 0, squareInches: area });
  }
  // Array.prototype.sort is stable, so equal yardages keep their first-area order.
  return rows.sort((a, b) => b.yards - a.yards);
}

export function totalYards(rows: FabricYardage[]): number {
  return rows.reduce((sum, r) => sum + r.yards, 0);
}

export { formatEighths, formatEighthsReduced, formatYardsRoundedUp } from './formats';
