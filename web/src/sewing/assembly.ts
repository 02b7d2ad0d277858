// The assembly guide's steps: the wall turned into numbered sewing instructions, in phases.
import type { Fabric, Wall, WallLayout } from '../model';
import { findTemplate } from '../catalogue';

export interface AssemblyStep {
  phase: number;
  phaseLabel: string;
  text: string;
}

export interface AssemblyPhase {
  phase: number;
  label: string;
  steps: AssemblyStep[];
}

/** "A1" for the top-left cell; rows after the 26th run on into the characters after "Z". */
export function blockLabel(row: number, col: number): string {
  return `${String.fromCharCode(65 + row)}${col + 1}`;
}

/** Seams of neighbouring rows are pressed opposite ways so they nest when the rows are joined. */
export function pressArrow(n: number): string {
  return n % 2 === 0 ? '→' : '←';
}

export function layoutName(layout: WallLayout): string {
  return layout === 'on-point' ? 'On Point' : layout === 'brick' ? 'Brick' : 'Straight';
}

interface Facts {
  cell: (row: number, col: number) => string;
  sashingOn: boolean;
  cornersOn: boolean;
  sashingName: string | null;
  cornerName: string | null;
}

function facts(wall: Wall, fabrics: readonly Fabric[]): Facts {
  const byCell = new Map<string, string>();
  for (const b of wall.blocks) {
    const key = `${b.row},${b.col}`;
    if (byCell.has(key)) continue;
    const template = findTemplate(b.templateId, wall.customTemplates);
    const label = blockLabel(b.row, b.col);
    byCell.set(key, template ? `${label} (${template.name})` : label);
  }
  const nameOf = (id: string | null | undefined) => (id ? (fabrics.find((f) => f.id === id)?.name ?? null) : null);
  const sashingOn = wall.sashing?.enabled === true;
  const cornersOn = sashingOn && !!wall.sashing?.cornerFabricId;
  return {
    cell: (row, col) => byCell.get(`${row},${col}`) ?? `(empty ${blockLabel(row, col)})`,
    sashingOn,
    cornersOn,
    sashingName: sashingOn ? nameOf(wall.sashing?.fabricId) : null,
    cornerName: cornersOn ? nameOf(wall.sashing?.cornerFabricId) : null,
  };
}

const named = (name: string | null) => (name ? ` [${name}]` : '');

function onPointSteps(wall: Wall, f: Facts): AssemblyStep[] {
  const rowsLabel = 'Assemble Diagonal Rows';
  const steps: AssemblyStep[] = [];
  const diagonals = wall.rows + wall.cols - 1;
  let c = 0;
  for (let d = 0; d < diagonals; d++) {
    const cells: string[] = [];
    for (let row = Math.max(0, d - wall.cols + 1); row <= Math.min(d, wall.rows - 1); row++) {
      cells.push(f.cell(row, d - row));
    }
    if (cells.length === 1) {
      steps.push({ phase: 1, phaseLabel: rowsLabel, text: `Diagonal ${d + 1}: Single block ${cells[0]}` });
      c += 1;
      continue;
    }
    for (let i = 0; i + 1 < cells.length; i++) {
      const sash = f.sashingOn ? ` (add sashing strip${named(f.sashingName)} between blocks)` : '';
      const text = `Diagonal ${d + 1}: Sew ${cells[i]} to ${cells[i + 1]}, press seam ${pressArrow(c)}${sash}`;
      steps.push({ phase: 1, phaseLabel: rowsLabel, text });
      c += 1;
    }
  }
  const triangles = 'Add Setting Triangles';
  steps.push({
    phase: 2,
    phaseLabel: triangles,
    text: 'Sew side setting triangles to the ends of each diagonal row to square up edges',
  });
  const join = 'Join Diagonal Rows';
  for (let d = 0; d + 1 < diagonals; d++) {
    steps.push({ phase: 3, phaseLabel: join, text: `Sew Diagonal ${d + 1} to Diagonal ${d + 2}, press seam ↓` });
  }
  steps.push({ phase: 3, phaseLabel: join, text: 'Sew corner triangles to the four corners, trim and square up' });
  return steps;
}

function rowSteps(wall: Wall, f: Facts): AssemblyStep[] {
  const label = 'Assemble Rows';
  const steps: AssemblyStep[] = [];
  for (let r = 0; r < wall.rows; r++) {
    if (wall.cols === 1) {
      steps.push({ phase: 1, phaseLabel: label, text: `Row ${r + 1}: Single block ${f.cell(r, 0)}` });
      continue;
    }
    const sash = f.sashingOn ? ` — add sashing strip${named(f.sashingName)} between blocks` : '';
    for (let c = 0; c + 1 < wall.cols; c++) {
      const text = `Row ${r + 1}: Sew ${f.cell(r, c)} to ${f.cell(r, c + 1)}, press seam ${pressArrow(r)}${sash}`;
      steps.push({ phase: 1, phaseLabel: label, text });
    }
    if (wall.layout === 'brick' && r % 2 === 1) {
      steps.push({
        phase: 1,
        phaseLabel: label,
        text: `Row ${r + 1}: Offset row by half a block width (brick layout)`,
      });
    }
  }
  if (f.sashingOn) {
    const corners = f.cornersOn ? ` with ${wall.cols - 1} cornerstones${named(f.cornerName)}` : '';
    for (let r = 0; r + 1 < wall.rows; r++) {
      const text = `Assemble sashing row between Row ${r + 1} and Row ${r + 2}: ${wall.cols} sashing strips${corners}`;
      steps.push({ phase: 1, phaseLabel: label, text });
    }
  }
  const between = f.sashingOn ? ' (with sashing row in between)' : '';
  for (let r = 0; r + 1 < wall.rows; r++) {
    const text = `Sew Row ${r + 1} to Row ${r + 2}, press seam ${r % 2 === 0 ? '↓' : '↑'}${between}`;
    steps.push({ phase: 2, phaseLabel: 'Join Rows', text });
  }
  return steps;
}

function borderSteps(wall: Wall, fabrics: readonly Fabric[], phase: number): AssemblyStep[] {
  const border = wall.border;
  if (border?.enabled !== true) return [];
  const label = 'Add Borders';
  const nameOf = (id: string | null | undefined) => (id ? fabrics.find((f) => f.id === id)?.name : undefined);
  const fabricPart = (id: string | null | undefined) => {
    const name = nameOf(id);
    return name ? `, ${name}` : '';
  };
  const sides = ') to all four sides — sides first, then top and bottom';
  const steps: AssemblyStep[] = [];
  if (border.innerBorder) {
    const inner = border.innerBorder;
    steps.push({
      phase,
      phaseLabel: label,
      text: `Sew inner border strips (${inner.widthInches}" wide${fabricPart(inner.fabricId)}${sides}`,
    });
  }
  steps.push({
    phase,
    phaseLabel: label,
    text: `Sew outer border strips (${border.widthInches}" wide${fabricPart(border.fabricId)}${sides}`,
  });
  steps.push({ phase, phaseLabel: label, text: 'Press border seams outward, trim and square corners' });
  return steps;
}

export function buildAssemblySteps(wall: Wall, fabrics: readonly Fabric[]): AssemblyStep[] {
  const f = facts(wall, fabrics);
  const onPoint = wall.layout === 'on-point';
  const steps = onPoint ? onPointSteps(wall, f) : rowSteps(wall, f);
  return [...steps, ...borderSteps(wall, fabrics, onPoint ? 4 : 3)];
}

/** Steps grouped by phase number, in increasing order; each group takes its first step's label. */
export function groupPhases(steps: readonly AssemblyStep[]): AssemblyPhase[] {
  const byPhase = new Map<number, AssemblyPhase>();
  for (const step of steps) {
    let group = byPhase.get(step.phase);
    if (!group) {
      group = { phase: step.phase, label: step.phaseLabel, steps: [] };
      byPhase.set(step.phase, group);
    }
    group.steps.push(step);
  }
  return [...byPhase.values()].sort((a, b) => a.phase - b.phase);
}
