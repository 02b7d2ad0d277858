// Figures shared by the yardage calculator and the shopping list.
import { findTemplate } from '../catalogue';
import type { Wall } from '../model';
import { finishedLine, finishedSize } from './finished-size';
import { type FabricYardage, formatEighthsReduced } from './yardage';

/** Finished size without sashing and borders, as `48" × 36"` (width first). */
export function quiltSizeText(wall: Wall, times = ' × '): string {
  return `${wall.cols * wall.blockSizeInches}"${times}${wall.rows * wall.blockSizeInches}"`;
}

/** "Finished size: 93" × 121" with sashing and borders", or null while the top is the blocks alone. */
export function finishedSizeNote(wall: Wall, times = ' × '): string | null {
  const line = finishedLine(finishedSize(wall), times);
  return line && `Finished size: ${line}`;
}

/** Placed blocks whose template is known and that still have a region without a fabric. */
export function countIncompleteBlocks(wall: Wall): number {
  let n = 0;
  for (const block of wall.blocks) {
    const template = findTemplate(block.templateId, wall.customTemplates);
    if (!template) continue;
    const filled = new Set(block.fabricAssignments.map((a) => a.regionId));
    if (template.regions.some((r) => !filled.has(r.id))) n += 1;
  }
  return n;
}

export const SHOPPING_RULE = '─'.repeat(30);

/** The copied list says "yard" only for amounts above nothing and at most one. */
function copiedUnit(yards: number): string {
  return yards > 0 && yards <= 1 ? 'yard' : 'yards';
}

/** The shopping list as plain text, lines joined by a line feed, none at the end. */
export function shoppingListText(wall: Wall, rows: FabricYardage[], total: number): string {
  const lines = [`Tessaline Shopping List — ${quiltSizeText(wall, ' x ')}`];
  const finished = finishedSizeNote(wall, ' x ');
  if (finished) lines.push(finished);
  lines.push(SHOPPING_RULE);
  for (const r of rows) {
    lines.push(`${r.fabric.name.padEnd(20)} ${formatEighthsReduced(r.yards)} ${copiedUnit(r.yards)}`);
  }
  lines.push(SHOPPING_RULE, `Total: ${formatEighthsReduced(total)} ${copiedUnit(total)}`);
  return lines.join('\n');
}
