// Share links as the shell uses them: `createShare` and `loadSharedDesign` of shares.ts with
// their busy flags.
import { useCallback, useMemo, useRef, useState } from 'react';
import type { Fabric, Wall } from '../model';
import { loadGateway } from './gateway';
import { shareLinkBase } from './links';
import { createShare, loadSharedDesign, type ShareContext } from './shares';
import type { AuthUser, ShareLinks } from './tool-props';

const context = (extra: Pick<ShareContext, 'onRefused' | 'onClockOff'> = {}): ShareContext => ({
  gateway: loadGateway,
  linkBase: shareLinkBase(),
  ...extra,
});

/** What the user reads when a share's design fails the restore checks; their own design stays. */
export const shareRefusalText = (reason: string) =>
  `This shared design could not be opened: its design is damaged (${reason}). Your own design is unchanged.`;

export function useShareLinks(user: AuthUser | null): ShareLinks {
  const [sharing, setSharing] = useState(false);
  const [loading, setLoading] = useState(false);
  const [refusal, setRefusal] = useState<string | null>(null);
  const [shareFailure, setShareFailure] = useState<string | null>(null);
  const userRef = useRef(user);
  userRef.current = user;

  const create = useCallback(async (title: string, wall: Wall, fabrics: Fabric[]) => {
    if (!userRef.current) return null;
    setSharing(true);
    setShareFailure(null);
    try {
      return await createShare(context({ onClockOff: setShareFailure }), userRef.current, title, wall, fabrics);
    } finally {
      setSharing(false);
    }
  }, []);

  const load = useCallback(async (shareId: string) => {
    setLoading(true);
    setRefusal(null);
    try {
      return await loadSharedDesign(context({ onRefused: (reason) => setRefusal(shareRefusalText(reason)) }), shareId);
    } finally {
      setLoading(false);
    }
  }, []);

  return useMemo(
    () => ({
      createShare: create,
      shareFailure,
      loadSharedDesign: load,
      sharing,
      loading,
      refusal,
      dismissRefusal: () => setRefusal(null),
    }),
    [create, shareFailure, load, sharing, loading, refusal],
  );
}
