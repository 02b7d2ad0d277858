// What the root does with a join or share link it was opened with. The address is read once,
// after the account's own parameters. A shared design is put in place only once the sign-in
// state is known and the store holds its scope's design, so neither replaces the other.
import { useEffect, useRef, useState } from 'react';
import type { ShareLinks } from '../../cloud';
import type { WallStore } from '../../model';
import { readStartParams } from '../start-params';

export interface SharedBanner {
  title: string;
  authorName: string;
}

interface StartLinksInput {
  shares: ShareLinks;
  store: Pick<WallStore, 'loadProjectState'>;
  /** True once the sign-in state is known and the store has loaded the design of the user's scope. */
  designReady: boolean;
}

export interface StartLinks {
  pendingCollabId: string | null;
  setPendingCollabId(id: string | null): void;
  sharedBanner: SharedBanner | null;
  dismissBanner(): void;
}

export function useStartLinks({ shares, store, designReady }: StartLinksInput): StartLinks {
  const [start] = useState(() => readStartParams(window.location.href));
  const [pendingCollabId, setPendingCollabId] = useState(start.collabId);
  const [sharedBanner, setSharedBanner] = useState<SharedBanner | null>(null);
  const shareToLoad = useRef(start.shareId);
  const storeRef = useRef(store);
  storeRef.current = store;

  useEffect(() => {
    if (start.address !== null) window.history.replaceState(window.history.state, '', start.address);
  }, [start]);

  useEffect(() => {
    const shareId = shareToLoad.current;
    if (!designReady || !shareId) return;
    shareToLoad.current = null;
    shares.loadSharedDesign(shareId).then((design) => {
      if (!design) return;
      storeRef.current.loadProjectState(design.wall, design.fabrics);
      setSharedBanner({ title: design.title, authorName: design.authorName });
    });
  }, [designReady, shares]);

  return { pendingCollabId, setPendingCollabId, sharedBanner, dismissBanner: () => setSharedBanner(null) };
}
