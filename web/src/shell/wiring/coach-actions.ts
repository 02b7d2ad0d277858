// The coach's one-click fixes, carried out through the store's ordinary operations. The random and
// reordering fixes run as one batch, so a single undo takes back the whole change: a quilter who
// does not like a random shuffle gets the design back with one click.
import type { FabricAnalysis, PlacedBlock, WallStore } from '../../model';
import { BLOCK_TEMPLATES } from '../../catalogue';

export type CoachActionType =
  | 'fill-empty'
  | 'mix-dominant'
  | 'shuffle-contrast'
  | 'rotate-alternates'
  | 'try-sashing'
  | 'try-border';

export interface CoachAction {
  label: string;
  type: CoachActionType | string;
  data?: { dominantFabricId?: string };
}

export interface CoachContext {
  /** Measurements by fabric id, as far as the coach has them. */
  analyses?: ReadonlyMap<string, FabricAnalysis> | Readonly<Record<string, FabricAnalysis>>;
  /** A number in [0, 1); uniform draws. */
  random?: () => number;
}

type CoachStore = Pick<
  WallStore,
  'wall' | 'fabrics' | 'assignFabric' | 'swapBlocks' | 'rotateAlternate' | 'setSashing' | 'setBorder'
>;

const draw = <T>(list: readonly T[], random: () => number): T =>
  list[Math.min(list.length - 1, Math.floor(random() * list.length))];

function fillEmpty(store: CoachStore, random: () => number): void {
  if (store.fabrics.length === 0) return;
  const templates = [...BLOCK_TEMPLATES, ...(store.wall.customTemplates ?? [])];
  for (const block of store.wall.blocks) {
    const template = templates.find((t) => t.id === block.templateId);
    if (!template) continue;
    const assigned = new Set(block.fabricAssignments.map((a) => a.regionId));
    for (const region of template.regions) {
      if (!assigned.has(region.id)) store.assignFabric(block.id, region.id, draw(store.fabrics, random).id);
    }
  }
}

/** The most used fabric of the wall's assignments; the one counted first wins a tie. */
export function dominantFabric(blocks: readonly PlacedBlock[]): string | null {
  const counts = new Map<string, number>();
  for (const b of blocks)
    for (const a of b.fabricAssignments) counts.set(a.fabricId, (counts.get(a.fabricId) ?? 0) + 1);
  let best: string | null = null;
  for (const [id, n] of counts) if (best === null || n > (counts.get(best) ?? 0)) best = id;
  return best;
}

function mixDominant(store: CoachStore, dominantId: string | undefined, random: () => number): void {
  const dominant = dominantId ?? dominantFabric(store.wall.blocks);
  if (!dominant) return;
  const others = store.fabrics.filter((f) => f.id !== dominant);
  if (others.length === 0) return;
  for (const block of store.wall.blocks) {
    for (const a of block.fabricAssignments) {
      if (a.fabricId === dominant && random() > 0.5) store.assignFabric(block.id, a.regionId, draw(others, random).id);
    }
  }
}

function lightnessOf(analyses: CoachContext['analyses'], fabricId: string | undefined): number {
  if (!analyses || fabricId === undefined) return 50;
  const found =
    analyses instanceof Map ? analyses.get(fabricId) : (analyses as Record<string, FabricAnalysis>)[fabricId];
  return found?.avgLightness ?? 50;
}

/**
 * Where each block goes: sorted darkest first (ties keep wall order), dealt from both ends in
 * turn (darkest, lightest, next darkest, ...) into the occupied cells in reading order.
 */
export function contrastOrder(
  blocks: readonly PlacedBlock[],
  analyses: CoachContext['analyses'],
): { blockId: string; row: number; col: number }[] {
  const sorted = blocks
    .map((b, i) => ({ b, i, l: lightnessOf(analyses, b.fabricAssignments[0]?.fabricId) }))
    .sort((x, y) => x.l - y.l || x.i - y.i)
    .map((x) => x.b);
  const dealt: PlacedBlock[] = [];
  for (let lo = 0, hi = sorted.length - 1; lo <= hi; lo++, hi--) {
    dealt.push(sorted[lo]);
    if (hi !== lo) dealt.push(sorted[hi]);
  }
  const cells = blocks.map((b) => ({ row: b.row, col: b.col })).sort((p, q) => p.row - q.row || p.col - q.col);
  return dealt.map((b, n) => ({ blockId: b.id, ...cells[n] }));
}

function shuffleContrast(store: CoachStore, analyses: CoachContext['analyses']): void {
  const blocks = store.wall.blocks;
  if (blocks.length < 2) return;
  // Swaps move each block to its cell; whatever stood there takes the block's old cell.
  const at = new Map<string, string>();
  const where = new Map<string, string>();
  for (const b of blocks) {
    at.set(`${b.row}:${b.col}`, b.id);
    where.set(b.id, `${b.row}:${b.col}`);
  }
  for (const { blockId, row, col } of contrastOrder(blocks, analyses)) {
    const from = where.get(blockId) as string;
    const to = `${row}:${col}`;
    if (from === to) continue;
    const [fromRow, fromCol] = from.split(':').map(Number);
    store.swapBlocks(fromRow, fromCol, row, col);
    const displaced = at.get(to) as string;
    at.set(to, blockId);
    where.set(blockId, to);
    at.set(from, displaced);
    where.set(displaced, from);
  }
}

/** Carries out one coach action on the design; an unknown type does nothing. */
export function applyCoachAction(store: CoachStore, action: CoachAction, context: CoachContext = {}): void {
  const random = context.random ?? Math.random;
  const { fabrics } = store;
  switch (action.type) {
    case 'fill-empty':
      fillEmpty(store, random);
      break;
    case 'mix-dominant':
      mixDominant(store, action.data?.dominantFabricId, random);
      break;
    case 'shuffle-contrast':
      shuffleContrast(store, context.analyses);
      break;
    case 'rotate-alternates':
      store.rotateAlternate('alternate-checker', 90);
      break;
    case 'try-sashing':
      store.setSashing({
        enabled: true,
        widthInches: 2,
        fabricId: fabrics.length > 0 ? fabrics[fabrics.length - 1].id : null,
        cornerFabricId: null,
      });
      break;
    case 'try-border':
      store.setBorder({ enabled: true, widthInches: 3, fabricId: fabrics[0]?.id ?? null });
      break;
  }
}
