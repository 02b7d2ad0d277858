// A stored design's photos are known the moment its image map is read, before the store publishes
// the design and the page renders it. The entry module hands in the wall's decoder (the model may
// not import the wall), so that decoding starts then rather than once the wall asks; and the
// wall's wait, so that it waits for photos the design is known to be about to show.

type Prefetch = (addresses: readonly string[]) => void;
type Expect = (arrival: Promise<unknown>) => void;

let prefetch: Prefetch | null = null;
let expect: Expect | null = null;

/** Called once at start-up with the wall's `preparePhotos` and `expectPhotos`. */
export function setPhotoPrefetch(next: Prefetch | null, expecting: Expect | null = null): void {
  prefetch = next;
  expect = expecting;
}

/** Hands the addresses read on to the prefetcher; addresses that may not be drawn it passes over. */
export function prefetchPhotos(addresses: readonly string[]): void {
  if (addresses.length) prefetch?.(addresses);
}

/** The photos of a design being loaded come with `arrival` (after it has handed them to the prefetcher). */
export function photosOnTheirWay(arrival: Promise<unknown>): void {
  expect?.(arrival);
}
