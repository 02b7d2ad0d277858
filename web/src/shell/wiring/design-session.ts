// The design being edited for whoever is signed in: the store for the user's scope (signing in
// from a signed-out browser keeps the design on screen), and whether it holds that scope's design
// yet, which shared designs wait for so that neither replaces the other.
import { useRef } from 'react';
import type { Auth } from '../../cloud';
import { createEmptyWall, useWallStoreWithLoad, type Fabric, type Wall, type WallStore } from '../../model';
import { useSignInScope } from './sign-in-scope';

export function useDesignSession(
  account: Pick<Auth, 'user' | 'loading'>,
  desktop: boolean,
): { store: WallStore; designReady: boolean } {
  const design = useRef<() => { wall: Wall; fabrics: Fabric[] }>(() => ({ wall: createEmptyWall(), fabrics: [] }));
  const scope = useSignInScope(account.user, () => design.current(), desktop);
  const { store, loadedScope } = useWallStoreWithLoad(scope);
  design.current = () => ({ wall: store.wall, fabrics: store.fabrics });
  const designReady = !account.loading && scope === (account.user?.uid ?? null) && loadedScope === scope;
  return { store, designReady };
}
