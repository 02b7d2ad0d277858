import type { Fabric } from '../model';
import { drawableImageUrl } from '../wall';

/** A fabric's small picture; an address the wall would not draw shows as a plain swatch. */
export function FabricThumb({ fabric, className }: { fabric: Fabric; className: string }) {
  const url = drawableImageUrl(fabric.imageUrl);
  return url ? <img className={className} src={url} alt="" /> : <span className={`${className} fabric-thumb-missing`} />;
}
