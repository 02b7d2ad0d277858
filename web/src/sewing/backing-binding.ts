// Backing and binding for the cut list: how much fabric the back and the edge of the quilt take.
// Yards are plain quotients here; the view writes them rounded up to the next eighth.

export type Piecing = 'auto' | 'horizontal' | 'vertical';
export type PanelDirection = Exclude<Piecing, 'auto'>;
export type BindingType = 'straight' | 'bias';

export const OVERHANG_RANGE = { min: 2, max: 6 } as const;
export const FABRIC_WIDTHS = [44, 60] as const;
export const BINDING_STRIP_WIDTHS = [2.25, 2.5, 3] as const;
/** Extra length for joining the strips and finishing the ends. */
export const BINDING_JOIN_INCHES = 20;

export interface PanelPlan {
  direction: PanelDirection;
  panels: number;
  yards: number;
}

export interface Backing {
  width: number;
  height: number;
  chosen: PanelPlan;
  /** The other direction, only for "auto" when it needs a different amount. */
  alternative: PanelPlan | null;
}

/** An overhang typed into the field: clamped into 2 to 6, an empty or unreadable one giving 2. */
export function clampOverhang(value: number): number {
  if (Number.isNaN(value)) return OVERHANG_RANGE.min;
  return Math.min(OVERHANG_RANGE.max, Math.max(OVERHANG_RANGE.min, value));
}

function panelPlan(direction: PanelDirection, bw: number, bh: number, fabricWidth: number): PanelPlan {
  // Horizontal panels run across the quilt: as many as the width needs, each the height long.
  const across = direction === 'horizontal' ? bw : bh;
  const along = direction === 'horizontal' ? bh : bw;
  const panels = Math.ceil(across / fabricWidth);
  return { direction, panels, yards: (panels * along) / 36 };
}

export function computeBacking(
  quiltW: number,
  quiltH: number,
  overhang: number,
  fabricWidth: number,
  piecing: Piecing,
): Backing {
  const width = quiltW + 2 * overhang;
  const height = quiltH + 2 * overhang;
  const horizontal = panelPlan('horizontal', width, height, fabricWidth);
  const vertical = panelPlan('vertical', width, height, fabricWidth);
  if (piecing === 'horizontal') return { width, height, chosen: horizontal, alternative: null };
  if (piecing === 'vertical') return { width, height, chosen: vertical, alternative: null };
  // A tie goes to horizontal.
  const [chosen, other] = horizontal.yards <= vertical.yards ? [horizontal, vertical] : [vertical, horizontal];
  return { width, height, chosen, alternative: other.yards !== chosen.yards ? other : null };
}

export interface Binding {
  perimeter: number;
  totalLength: number;
  /** Straight grain: strips cut across the fabric width. */
  strips: number;
  /** Bias: the side of the square of fabric, in whole inches. */
  squareSide: number;
  yards: number;
}

export function computeBinding(
  quiltW: number,
  quiltH: number,
  stripWidth: number,
  fabricWidth: number,
  type: BindingType,
): Binding {
  const perimeter = 2 * (quiltW + quiltH);
  const totalLength = perimeter + BINDING_JOIN_INCHES;
  if (type === 'straight') {
    const strips = Math.ceil(totalLength / fabricWidth);
    return { perimeter, totalLength, strips, squareSide: 0, yards: (strips * stripWidth) / 36 };
  }
  // A square of side t cut into bias strips of width s yields about t * t / s of length.
  const yards = Math.sqrt(totalLength * stripWidth) / 36;
  return { perimeter, totalLength, strips: 0, squareSide: Math.ceil(yards * 36), yards };
}
