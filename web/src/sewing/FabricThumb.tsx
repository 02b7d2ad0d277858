import { drawableImageAddress, type Fabric } from '../model';

/** A fabric's small picture; an address that may not be drawn shows as a plain swatch. */
export function FabricThumb({ fabric, className }: { fabric: Fabric; className: string }) {
  const url = drawableImageAddress(fabric.imageUrl);
  return url ? (
    <img className={className} src={url} alt="" />
  ) : (
    <span className={`${className} fabric-thumb-missing`} />
  );
}
