// What reading a scope's stored design gives: a design, nothing stored, or a failure that may
// still carry the parts that did read, so they are shown and not written over.
// Images held up by the database come later (`lateImages`, null when they could not be read); the
// fabrics come without them until then.
import type { Fabric, FabricImageMap, ProjectState, Wall } from './types';

type LateImages = { lateImages?: Promise<FabricImageMap | null> };

export type LoadOutcome =
  | ({ kind: 'loaded'; state: ProjectState } & LateImages)
  | { kind: 'empty' }
  | ({ kind: 'failed'; wall?: Wall; fabrics?: Fabric[] } & LateImages);
