// One measurement per photo while the page lives: fabrics sharing an image share it, and a photo
// that could not be read is tried again next time.
import type { Fabric, FabricAnalysis } from '../model';
import { analyzeFabricImage } from './photo-analysis';

type Analyze = (imageUrl: string) => Promise<FabricAnalysis | null>;

const fabricAnalysisCache = new Map<string, FabricAnalysis>();

/** The fabric's measurements carrying its own id, from the cache or measured now; null if unreadable. */
export async function measureFabric(
  fabric: Pick<Fabric, 'id' | 'imageUrl'>,
  analyze: Analyze = analyzeFabricImage,
  cache: Map<string, FabricAnalysis> = fabricAnalysisCache,
): Promise<FabricAnalysis | null> {
  const hit = cache.get(fabric.imageUrl);
  if (hit) return { ...hit, id: fabric.id };
  const measured = await analyze(fabric.imageUrl);
  if (!measured) return null;
  const result = { ...measured, id: fabric.id };
  if (!cache.has(fabric.imageUrl)) cache.set(fabric.imageUrl, result);
  return { ...result };
}

/** Keeps a measurement already made elsewhere (the photo worker) for a new photo's address. */
export function rememberAnalysis(
  imageUrl: string,
  analysis: FabricAnalysis,
  cache: Map<string, FabricAnalysis> = fabricAnalysisCache,
): void {
  if (!cache.has(imageUrl)) cache.set(imageUrl, { ...analysis });
}
