// A stored design's photos are known the moment its image map is read, before the store publishes
// the design and the page renders it. The entry module hands in the wall's decoder (the model may
// not import the wall), so that decoding starts then rather than once the wall asks.

type Prefetch = (addresses: readonly string[]) => void;

let prefetch: Prefetch | null = null;

/** Called once at start-up with the wall's `preparePhotos`. */
export function setPhotoPrefetch(next: Prefetch | null): void {
  prefetch = next;
}

/** Hands the addresses read on to the prefetcher; addresses that may not be drawn it passes over. */
export function prefetchPhotos(addresses: readonly string[]): void {
  if (addresses.length) prefetch?.(addresses);
}
