// What goes to the cloud adviser and how its reply becomes tips. The reply comes from outside the
// page, so every field is coerced to text, cut to a sane length and shown as text only.
import type { Fabric, FabricAnalysis, Wall } from '../model';
import { type CoachCounts, coachCounts } from './counts';
import {
  COACH_ACTION_TYPES,
  type CoachAction,
  type CoachActionType,
  type CoachAdviceFabric,
  type CoachAdviceRequest,
  type CoachDesignSignature,
  type CoachTip,
} from './types';

export const MAX_AI_TIPS = 10;
export const MAX_AI_MESSAGE = 500;
export const MAX_AI_LABEL = 40;

function adviceFabric(fabric: Fabric, usageCount: number, a: FabricAnalysis | undefined): CoachAdviceFabric {
  return {
    name: fabric.name,
    lightness: a ? a.avgLightness : 50,
    saturation: a ? a.avgSaturation : 0,
    hue: a ? a.avgHue : 0,
    value: a ? a.valueCategory : 'medium',
    temperature: a?.isWarm ? 'warm' : a?.isCool ? 'cool' : 'neutral',
    isBusy: a ? a.isBusy : false,
    usageCount,
  };
}

/** The request for a design, its fields in the order the adviser reads them. */
export function adviceRequest(
  wall: Wall,
  fabrics: readonly Fabric[],
  analyses: ReadonlyMap<string, FabricAnalysis>,
  localMessages: readonly string[],
  counts: CoachCounts = coachCounts(wall),
): CoachAdviceRequest {
  const used = fabrics
    .map((f) => ({ f, n: counts.usage.get(f.id) ?? 0 }))
    .filter(({ n }) => n > 0)
    .map(({ f, n }) => adviceFabric(f, n, analyses.get(f.id)));
  return {
    wallRows: wall.rows,
    wallCols: wall.cols,
    layout: wall.layout,
    blockCount: wall.blocks.length,
    fabricCount: used.length,
    filledRegions: counts.filled,
    totalRegions: counts.total,
    fabrics: used,
    templateNames: counts.templateNames,
    hasSashing: Boolean(wall.sashing?.enabled),
    hasBorder: Boolean(wall.border?.enabled),
    existingTips: [...localMessages],
  };
}

/** The design as far as the AI tips depend on it, as JSON text. */
export function signatureText(wall: Wall, fabrics: readonly Fabric[], counts: CoachCounts = coachCounts(wall)): string {
  const signature: CoachDesignSignature = {
    r: wall.rows,
    c: wall.cols,
    l: wall.layout,
    f: fabrics.map((f) => ({ name: f.name, usageCount: counts.usage.get(f.id) ?? 0 })).filter((f) => f.usageCount > 0),
    t: counts.templateNames,
  };
  return JSON.stringify(signature);
}

/** Text from a reply field: strings as they are, numbers and flags written out, anything else empty. */
function text(value: unknown, max: number): string {
  const s =
    typeof value === 'string' ? value : typeof value === 'number' || typeof value === 'boolean' ? String(value) : '';
  return s.length > max ? s.slice(0, max) : s;
}

const isActionType = (t: unknown): t is CoachActionType =>
  typeof t === 'string' && (COACH_ACTION_TYPES as readonly string[]).includes(t);

function replyAction(raw: unknown): CoachAction | undefined {
  if (typeof raw !== 'object' || raw === null) return undefined;
  const { type, label } = raw as { type?: unknown; label?: unknown };
  if (!isActionType(type)) return undefined;
  const given = text(label, MAX_AI_LABEL);
  return { type, label: label === undefined || label === null ? type.replaceAll('-', ' ') : given };
}

/** The reply's tips as coach tips, numbered from 0 and stamped with `now`; at most ten. */
export function tipsFromReply(reply: unknown, now: number): CoachTip[] {
  const raw = (reply as { tips?: unknown } | null | undefined)?.tips;
  const list = Array.isArray(raw) ? raw.slice(0, MAX_AI_TIPS) : [];
  return list.map((entry, i) => {
    const e = (typeof entry === 'object' && entry !== null ? entry : {}) as Record<string, unknown>;
    const category = e.category === undefined || e.category === null ? 'technique' : text(e.category, MAX_AI_LABEL);
    const action = replyAction(e.action);
    const tip: CoachTip = {
      id: `ai-${i}-${now}`,
      message: text(e.message, MAX_AI_MESSAGE),
      category,
      severity: 'tip',
    };
    return action ? { ...tip, action } : tip;
  });
}
