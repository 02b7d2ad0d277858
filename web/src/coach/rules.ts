// The ten local rules, run in a fixed order over the shared counts and the photo measurements.
// Each adds at most one tip; the messages are the coach's voice, so they are kept word for word.
import type { Fabric, FabricAnalysis, PlacedBlock, Wall } from '../model';
import { type CoachCounts, coachCounts, measuredUsed } from './counts';
import type { CoachTip } from './types';

const BLEND_LIGHTNESS = 12;
const COLOURFUL_SATURATION = 15;
const NARROW_SPAN = 30;
const DOMINANT_SHARE = 0.6;
const UNFILLED_MIN_PERCENT = 20;

const plural = (n: number) => (n > 1 ? 's' : '');

/** Neighbouring blocks (same row next column, then next row same column) whose first fabrics blend. */
export function blendingPairs(blocks: readonly PlacedBlock[], analyses: ReadonlyMap<string, FabricAnalysis>): number {
  // Cells by number rather than by text key: this runs on every change of a 1,600-block wall.
  let cols = 0;
  for (const b of blocks) cols = Math.max(cols, b.col + 2);
  const at = new Map<number, PlacedBlock>();
  for (const b of blocks) at.set(b.row * cols + b.col, b);
  let pairs = 0;
  for (const block of blocks) {
    const mine = block.fabricAssignments[0]?.fabricId;
    const a = mine === undefined ? undefined : analyses.get(mine);
    if (!a) continue;
    const cell = block.row * cols + block.col;
    for (const other of [at.get(cell + 1), at.get(cell + cols)]) {
      const theirs = other?.fabricAssignments[0]?.fabricId;
      if (theirs === undefined || theirs === mine) continue;
      const b = analyses.get(theirs);
      if (b && Math.abs(a.avgLightness - b.avgLightness) < BLEND_LIGHTNESS) pairs++;
    }
  }
  return pairs;
}

/** 360 less the largest gap between neighbouring hues, the wrap-around gap included. */
export function hueSpan(hues: readonly number[]): number {
  const sorted = [...hues].sort((a, b) => a - b);
  if (sorted.length < 2) return 0;
  let gap = 360 - sorted[sorted.length - 1] + sorted[0];
  for (let i = 1; i < sorted.length; i++) gap = Math.max(gap, sorted[i] - sorted[i - 1]);
  return 360 - gap;
}

function valueTip(measured: readonly FabricAnalysis[]): CoachTip | null {
  if (measured.length < 2) return null;
  const has = (v: FabricAnalysis['valueCategory']) => measured.some((m) => m.valueCategory === v);
  const [light, medium, dark] = [has('light'), has('medium'), has('dark')];
  if (!light && !dark)
    return tip(
      'value-all-medium',
      'All your fabrics are medium value. Adding a light or dark fabric will make the block pattern really pop.',
      'value',
      'suggestion',
    );
  if (!dark && light && medium)
    return tip(
      'value-no-darks',
      'No dark fabrics yet. A dark grounds the design and gives the eye a place to rest.',
      'value',
      'tip',
    );
  if (!light && dark && medium)
    return tip(
      'value-no-lights',
      'No light fabrics yet. A light fabric creates breathing room and makes the design feel open.',
      'value',
      'tip',
    );
  return null;
}

function temperatureTip(measured: readonly FabricAnalysis[]): CoachTip | null {
  if (measured.length < 3) return null;
  const warm = measured.some((m) => m.isWarm);
  const cool = measured.some((m) => m.isCool);
  if (warm && !cool)
    return tip(
      'temp-all-warm',
      'Your palette is all warm tones. Even a small touch of cool (blue, green, purple) can add depth and interest.',
      'color',
      'tip',
    );
  if (cool && !warm)
    return tip(
      'temp-all-cool',
      'Your palette is all cool tones. A warm accent (red, orange, gold) can add energy and draw the eye.',
      'color',
      'tip',
    );
  return null;
}

function dominantTip(counts: CoachCounts, fabrics: readonly Fabric[]): CoachTip | null {
  if (counts.usedIds.length < 3 || counts.assignments === 0) return null;
  // A stable sort keeps first-use order among equal counts.
  const [topId] = [...counts.usedIds].sort((a, b) => (counts.usage.get(b) ?? 0) - (counts.usage.get(a) ?? 0));
  const share = (counts.usage.get(topId) ?? 0) / counts.assignments;
  if (share <= DOMINANT_SHARE) return null;
  const name = fabrics.find((f) => f.id === topId)?.name ?? 'One fabric';
  return {
    ...tip(
      'dominant-fabric',
      `"${name}" appears in ${Math.round(share * 100)}% of filled regions. For more movement, try mixing in your other fabrics.`,
      'balance',
      'tip',
    ),
    action: { label: 'Mix it up', type: 'mix-dominant', data: { dominantFabricId: topId } },
  };
}

function unfilledTip(counts: CoachCounts): CoachTip | null {
  const empty = counts.total - counts.filled;
  if (empty <= 0 || counts.filled <= 0) return null;
  const p = Math.round((empty / counts.total) * 100);
  if (p <= UNFILLED_MIN_PERCENT || p >= 100) return null;
  return {
    ...tip(
      'unfilled-regions',
      `${empty} region${plural(empty)} still need fabric (${p}% of your quilt). The gray areas will show in the final design.`,
      'technique',
      'heads-up',
    ),
    action: { label: 'Auto-fill empty regions', type: 'fill-empty' },
  };
}

function narrowTip(measured: readonly FabricAnalysis[]): CoachTip | null {
  if (measured.length < 2) return null;
  const hues = measured.filter((m) => m.avgSaturation > COLOURFUL_SATURATION).map((m) => m.avgHue);
  if (hues.length < 2 || hueSpan(hues) >= NARROW_SPAN) return null;
  return tip(
    'narrow-palette',
    'Your fabrics are all in the same color family. A contrasting color adds visual interest — quilters call this a "zinger."',
    'color',
    'suggestion',
  );
}

function tip(id: string, message: string, category: CoachTip['category'], severity: CoachTip['severity']): CoachTip {
  return { id, message, category, severity };
}

/** The local tips for a design, in rule order; none while the coach is off. */
export function localTips(
  wall: Wall,
  fabrics: readonly Fabric[],
  analyses: ReadonlyMap<string, FabricAnalysis>,
  enabled: boolean,
  counts: CoachCounts = coachCounts(wall),
): CoachTip[] {
  if (!enabled || wall.blocks.length === 0) return [];
  const measured = measuredUsed(counts, analyses);
  if (measured.length === 0) return [];
  const pairs = blendingPairs(wall.blocks, analyses);
  const contrast: CoachTip | null =
    pairs > 0
      ? {
          ...tip(
            'adjacent-contrast',
            `${pairs} neighboring block${plural(pairs)} may blend together. Try placing a lighter or darker fabric between them for definition.`,
            'value',
            'heads-up',
          ),
          action: { label: 'Shuffle for contrast', type: 'shuffle-contrast' },
        }
      : null;
  const busy =
    measured.length >= 3 && measured.every((m) => m.isBusy)
      ? tip(
          'all-busy-prints',
          'All your fabrics are busy prints. Mixing in a solid or tonal gives the eye a resting place and lets the prints shine.',
          'technique',
          'suggestion',
        )
      : null;
  const all = [
    valueTip(measured),
    contrast,
    temperatureTip(measured),
    busy,
    dominantTip(counts, fabrics),
    unfilledTip(counts),
    narrowTip(measured),
  ];
  return all.filter((t): t is CoachTip => t !== null);
}
