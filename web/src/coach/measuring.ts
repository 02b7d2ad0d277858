// The measuring pass: every fabric photo of the design, one at a time, through the page's cache
// of measurements. A pass that has been overtaken (the fabric list changed again, or the coach
// was switched off) publishes nothing, so a late photo never overwrites a newer map.
import { drawableImageAddress, type Fabric, type FabricAnalysis } from '../model';

export type Measure = (fabric: Pick<Fabric, 'id' | 'imageUrl'>) => Promise<FabricAnalysis | null>;

/**
 * The measurements by fabric id, or null when the pass was overtaken (`current` turned false while
 * it waited). Fabrics whose photo cannot be read, or whose address may not be drawn, have no entry.
 */
export async function measuringPass(
  fabrics: readonly Fabric[],
  measure: Measure,
  current: () => boolean,
): Promise<Map<string, FabricAnalysis> | null> {
  const map = new Map<string, FabricAnalysis>();
  for (const fabric of fabrics) {
    if (!current()) return null;
    if (drawableImageAddress(fabric.imageUrl) === null) continue;
    const result = await measure(fabric);
    if (!current()) return null;
    if (result) map.set(fabric.id, { ...result, id: fabric.id });
  }
  return current() ? map : null;
}
