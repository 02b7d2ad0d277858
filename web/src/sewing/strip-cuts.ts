// What the quilt needs beyond its blocks, as a quilter cuts it: sashing and cornerstones sub-cut
// from strips across the fabric width, inner border and border strips joined where a side is
// longer than the width, the on-point setting's squares, triangles and band, and the fillers at
// the ends of brick rows. The same pieces give the frame's area for the yardage rule.
import type { Wall } from '../model';
import { type FinishedSize, type FrameShape, finishedSize, inchesText } from './finished-size';

/** Strips are cut across fabric of this width, as the yardage rule reckons. */
export const STRIP_FABRIC_WIDTH = 44;
const SEAMS = 0.5;

export type FramePart = 'sashing' | 'cornerstones' | 'inner-border' | 'border' | 'setting' | 'brick-ends';

export interface FrameCut {
  part: FramePart;
  /** The fabric the wall names for this part, or null (an id that names no fabric is shown as none). */
  fabricId: string | null;
  shape: string;
  /** Size text in the cut view. */
  cutSize: string;
  /** Size text in the finished view; null for the strips, which only the cut view lists. */
  finishedSize: string | null;
  /** How many to cut in the cut view (strips, pieces or squares). */
  count: number;
  /** How many finished pieces, where it differs from `count` (triangles cut from squares). */
  finishedCount?: number;
  /** Shown instead when `fabricId` names no fabric (cornerstones show the sashing then, as on the wall). */
  fallbackFabricId?: string | null;
}

type FrameWall = FrameShape & Pick<Wall, 'settingFabricId'>;

const inch = (n: number) => `${inchesText(n)}"`;
/** Up to the next eighth: pieces whose true size is no ruler mark are cut a hair large. */
const eighthUp = (n: number) => Math.ceil(n * 8 - 1e-9) / 8;

/** Strips of fabric width needed for `pieces` pieces of `length` each, cut side by side along a strip. */
export function stripsFor(pieces: number, length: number, width = STRIP_FABRIC_WIDTH): number {
  const perStrip = Math.max(1, Math.floor(width / length));
  return Math.ceil(pieces / perStrip);
}

function strip(part: FramePart, fabricId: string | null, name: string, cutWidth: number, count: number): FrameCut {
  return {
    part,
    fabricId,
    shape: `${name} strips`,
    cutSize: `${inch(cutWidth)} x ${STRIP_FABRIC_WIDTH}"`,
    finishedSize: null,
    count,
  };
}

function sashingCuts(w: FrameWall, f: FinishedSize): FrameCut[] {
  const s = f.sashing;
  if (s <= 0 || !w.sashing) return [];
  const b = f.block;
  const out: FrameCut[] = [];
  const pieces = f.rows * (f.cols - 1) + (f.rows - 1) * f.cols;
  const fabric = w.sashing.fabricId;
  if (pieces > 0) {
    out.push(strip('sashing', fabric, 'Sashing', s + SEAMS, stripsFor(pieces, b + SEAMS)));
    out.push({
      part: 'sashing',
      fabricId: fabric,
      shape: 'Sashing',
      cutSize: `${inch(s + SEAMS)} x ${inch(b + SEAMS)} (+ seam)`,
      finishedSize: `${inch(s)} x ${inch(b)} finished`,
      count: pieces,
    });
  }
  const corners = (f.rows - 1) * (f.cols - 1);
  if (corners > 0) {
    const cornerFabric = w.sashing.cornerFabricId || fabric;
    const fallback = { fallbackFabricId: fabric };
    out.push({
      ...strip('cornerstones', cornerFabric, 'Cornerstone', s + SEAMS, stripsFor(corners, s + SEAMS)),
      ...fallback,
    });
    out.push({
      ...fallback,
      part: 'cornerstones',
      fabricId: cornerFabric,
      shape: 'Cornerstone',
      cutSize: `${inch(s + SEAMS)} square (+ seam)`,
      finishedSize: `${inch(s)} square finished`,
      count: corners,
    });
  }
  return out;
}

/** The four sides of a band `width` wide round a centre of innerW by innerH: sides first, then top and bottom. */
function bandCuts(
  part: FramePart,
  fabricId: string | null,
  name: string,
  width: number,
  innerW: number,
  innerH: number,
) {
  const cutWidth = eighthUp(width + SEAMS);
  const sideLong = eighthUp(innerH + SEAMS);
  const acrossLong = eighthUp(innerW + 2 * width + SEAMS);
  const joined = (n: number) => (n > STRIP_FABRIC_WIDTH ? ' (join strips)' : '');
  const side = (label: string, cutLong: number, long: number): FrameCut => ({
    part,
    fabricId,
    shape: `${name}, ${label}`,
    cutSize: `${inch(cutWidth)} x ${inch(cutLong)}${joined(cutLong)}`,
    finishedSize: `${inch(width)} x ${inch(long)} finished`,
    count: 2,
  });
  const strips = Math.ceil((2 * sideLong + 2 * acrossLong) / STRIP_FABRIC_WIDTH);
  return [
    strip(part, fabricId, name, cutWidth, strips),
    side('sides', sideLong, innerH),
    side('top and bottom', acrossLong, innerW + 2 * width),
  ];
}

function borderCuts(w: FrameWall, f: FinishedSize): FrameCut[] {
  if (f.border <= 0 || !w.border) return [];
  const i = f.innerBorder;
  const inner =
    i > 0
      ? bandCuts(
          'inner-border',
          w.border.innerBorder?.fabricId ?? null,
          'Inner border',
          i,
          f.centreWidth,
          f.centreHeight,
        )
      : [];
  const outer = bandCuts(
    'border',
    w.border.fabricId,
    'Border',
    f.border,
    f.centreWidth + 2 * i,
    f.centreHeight + 2 * i,
  );
  return [...inner, ...outer];
}

function settingCuts(w: FrameWall, f: FinishedSize): FrameCut[] {
  const b = f.block;
  const diagonal = b * Math.SQRT2;
  const half = diagonal / 2;
  const id = w.settingFabricId;
  const out: FrameCut[] = [];
  const squares = (f.rows - 1) * (f.cols - 1);
  if (squares > 0)
    out.push({
      part: 'setting',
      fabricId: id,
      shape: 'Setting square',
      cutSize: `${inch(b + SEAMS)} square (+ seam)`,
      finishedSize: `${inch(b)} square finished`,
      count: squares,
    });
  const sides = 2 * (f.rows - 1) + 2 * (f.cols - 1);
  if (sides > 0)
    out.push({
      part: 'setting',
      fabricId: id,
      shape: 'Side setting triangle',
      cutSize: `${inch(eighthUp(diagonal + 1.25))} square, cut twice on the diagonal (4 each)`,
      finishedSize: `${inch(b)} x ${inch(b)} x ${inch(diagonal)} finished`,
      count: Math.ceil(sides / 4),
      finishedCount: sides,
    });
  out.push({
    part: 'setting',
    fabricId: id,
    shape: 'Corner setting triangle',
    cutSize: `${inch(eighthUp(half + 0.875))} square, cut once on the diagonal (2 each)`,
    finishedSize: `${inch(half)} x ${inch(half)} x ${inch(b)} finished`,
    count: 2,
    finishedCount: 4,
  });
  // Half a diagonal of setting runs round the outer tips.
  return [...out, ...bandCuts('setting', id, 'Setting band', half, f.cols * diagonal, f.rows * diagonal)];
}

function brickEnds(f: FinishedSize): FrameCut[] {
  if (f.layout !== 'brick' || f.rows < 2) return [];
  const b = f.block;
  return [
    {
      part: 'brick-ends',
      fabricId: null,
      shape: 'Brick row end',
      cutSize: `${inch(b / 2 + SEAMS)} x ${inch(b + SEAMS)} (+ seam)`,
      finishedSize: `${inch(b / 2)} x ${inch(b)} finished`,
      count: f.rows,
    },
  ];
}

/** Every piece beyond the blocks, in sewing order: sashing, cornerstones, inner border, border (or the setting). */
export function frameCuts(w: FrameWall): FrameCut[] {
  const f = finishedSize(w);
  if (f.layout === 'on-point') return settingCuts(w, f);
  return [...brickEnds(f), ...sashingCuts(w, f), ...borderCuts(w, f)];
}

export interface FrameArea {
  fabricId: string;
  /** Finished square inches. */
  area: number;
}

function band(innerW: number, innerH: number, width: number): number {
  return (innerW + 2 * width) * (innerH + 2 * width) - innerW * innerH;
}

/**
 * The frame's finished area per fabric, in the order the yardage rule takes it: sashing strips,
 * cornerstones, inner border, border, the on-point setting. Sashing counts only with a sashing
 * fabric (cornerstones then go to the corner fabric when it is set and differs).
 */
export function frameAreas(w: FrameWall): FrameArea[] {
  const f = finishedSize(w);
  const out: FrameArea[] = [];
  const add = (fabricId: string | null | undefined, area: number) => {
    if (fabricId && area > 0) out.push({ fabricId, area });
  };
  const s = f.sashing;
  if (s > 0 && w.sashing?.fabricId) {
    const { rows, cols, block: b } = f;
    add(w.sashing.fabricId, (rows - 1) * cols * b * s + rows * (cols - 1) * b * s);
    const c = w.sashing.cornerFabricId;
    add(c && c !== w.sashing.fabricId ? c : w.sashing.fabricId, (rows - 1) * (cols - 1) * s * s);
  }
  const i = f.innerBorder;
  if (i > 0) add(w.border?.innerBorder?.fabricId, band(f.centreWidth, f.centreHeight, i));
  if (f.border > 0) add(w.border?.fabricId, band(f.centreWidth + 2 * i, f.centreHeight + 2 * i, f.border));
  if (f.layout === 'on-point') {
    const b2 = f.block * f.block;
    add(w.settingFabricId, 2 * b2 * (f.cols + 1) * (f.rows + 1) - b2 * f.rows * f.cols);
  }
  return out;
}
