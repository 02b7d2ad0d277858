// Share links as the shell uses them: `createShare` and `loadSharedDesign` of shares.ts with
// their busy flags.
import { useCallback, useMemo, useRef, useState } from 'react';
import type { Fabric, Wall } from '../model';
import { loadGateway } from './gateway';
import { shareLinkBase } from './links';
import { createShare, loadSharedDesign, type ShareContext } from './shares';
import type { AuthUser, ShareLinks } from './tool-props';

const context = (): ShareContext => ({ gateway: loadGateway, linkBase: shareLinkBase() });

export function useShareLinks(user: AuthUser | null): ShareLinks {
  const [sharing, setSharing] = useState(false);
  const [loading, setLoading] = useState(false);
  const userRef = useRef(user);
  userRef.current = user;

  const create = useCallback(async (title: string, wall: Wall, fabrics: Fabric[]) => {
    if (!userRef.current) return null;
    setSharing(true);
    try {
      return await createShare(context(), userRef.current, title, wall, fabrics);
    } finally {
      setSharing(false);
    }
  }, []);

  const load = useCallback(async (shareId: string) => {
    setLoading(true);
    try {
      return await loadSharedDesign(context(), shareId);
    } finally {
      setLoading(false);
    }
  }, []);

  return useMemo(
    () => ({ createShare: create, loadSharedDesign: load, sharing, loading }),
    [create, load, sharing, loading],
  );
}
