// The fabrics each placed block uses, handed to its view as a list that keeps its identity until
// one of those fabrics (or what is known of its photo) changes. A block's view then compares
// equal across a change to any other fabric: adding a fabric to a 400-block photo wall redraws
// no block, where handing every block the whole list redrew them all.
import { useEffect, useMemo, useRef, useState, useSyncExternalStore } from 'react';
import { drawableImageAddress, type Fabric, type PlacedBlock } from '../model';
import { PHOTO_WAIT_MS, photoState, photosVersion, subscribePhotos, type PhotoState } from './fabric-photos';

/** A fabric as a block draws it: the address that may be drawn, and what is known of the photo. */
export interface FabricPaint {
  fabric: Fabric;
  href: string | null;
  photo: PhotoState;
}

export function fabricPaintOf(fabric: Fabric): FabricPaint {
  const href = drawableImageAddress(fabric.imageUrl);
  return { fabric, href, photo: href === null ? { kind: 'unknown' } : photoState(href) };
}

export type FabricPaints = ReadonlyMap<string, FabricPaint>;

/** The design's fabrics by id (the first of a repeated id wins), reusing unchanged entries. */
export function fabricPaints(fabrics: readonly Fabric[], previous: FabricPaints | null): FabricPaints {
  const out = new Map<string, FabricPaint>();
  for (const f of fabrics) {
    if (out.has(f.id)) continue;
    const next = fabricPaintOf(f);
    const before = previous?.get(f.id);
    out.set(f.id, before && before.fabric === f && before.photo === next.photo ? before : next);
  }
  return out;
}

/** The list of a block that uses no fabric, or of an empty cell. */
export const NO_PAINTS: readonly FabricPaint[] = [];

/** The fabrics a block uses in the order it first names them; `previous` when nothing differs. */
export function blockFabricList(
  block: PlacedBlock,
  paints: FabricPaints,
  previous?: readonly FabricPaint[],
): readonly FabricPaint[] {
  const seen = new Set<string>();
  const list: FabricPaint[] = [];
  for (const a of block.fabricAssignments) {
    if (seen.has(a.fabricId)) continue;
    seen.add(a.fabricId);
    const p = paints.get(a.fabricId);
    if (p) list.push(p);
  }
  if (previous && previous.length === list.length && previous.every((p, i) => p === list[i])) return previous;
  return list.length ? list : NO_PAINTS;
}

/** Looks a fabric up in a block's own list (a handful of entries). */
export function sourceFromList(list: readonly FabricPaint[]) {
  return (id: string) => list.find((p) => p.fabric.id === id);
}

interface Entry {
  block: PlacedBlock;
  paints: FabricPaints;
  list: readonly FabricPaint[];
}

/**
 * For a wall: a function giving each block its stable list of fabrics. Photos settling (decoded
 * or found broken) change only the lists of the blocks that show them.
 */
export function useBlockFabrics(fabrics: readonly Fabric[], blockCount: number): BlockFabrics {
  const version = useSyncExternalStore(subscribePhotos, photosVersion, photosVersion);
  const previous = useRef<FabricPaints | null>(null);
  // biome-ignore lint/correctness/useExhaustiveDependencies: the photos' version is why the lookup is built again
  const paints = useMemo(() => fabricPaints(fabrics, previous.current), [fabrics, version]);
  previous.current = paints;
  const cache = useRef(new Map<string, Entry>());
  const entries = cache.current;
  // Blocks that left the wall leave their entries behind; drop them once they outnumber the rest.
  if (entries.size > 2 * blockCount + 64) entries.clear();
  const settled = usePhotosSettled(paints);
  const of = (block: PlacedBlock): readonly FabricPaint[] => {
    const e = entries.get(block.id);
    if (e && e.block === block && e.paints === paints) return e.list;
    const list = blockFabricList(block, paints, e?.list);
    entries.set(block.id, { block, paints, list });
    return list;
  };
  let photosReady = 0;
  for (const p of paints.values()) if (p.photo.kind === 'ready') photosReady++;
  return { of, settled, photosReady, paints };
}

export interface BlockFabrics {
  /** The stable list of fabrics the block uses. */
  of: (block: PlacedBlock) => readonly FabricPaint[];
  /** The design's photos are decoded (or found broken), or have been waited for long enough. */
  settled: boolean;
  /** How many of the design's photos are decoded and drawn from. */
  photosReady: number;
  /** The same object while no fabric or photo changes: what `of` answers from. */
  paints: FabricPaints;
}

// Drawing a large wall before its photos are decoded would draw it twice: first one pattern per
// region, then again with the shared patterns. A photo host that hangs holds it back no longer
// than PHOTO_WAIT_MS.
function usePhotosSettled(paints: FabricPaints): boolean {
  const [waited, setWaited] = useState(false);
  const pending = !waited && [...paints.values()].some((p) => p.photo.kind === 'loading');
  const [settled, setSettled] = useState(!pending);
  useEffect(() => {
    if (settled) return;
    if (!pending) {
      setSettled(true);
      return;
    }
    const t = setTimeout(() => setWaited(true), PHOTO_WAIT_MS);
    return () => clearTimeout(t);
  }, [settled, pending]);
  return settled || !pending;
}
