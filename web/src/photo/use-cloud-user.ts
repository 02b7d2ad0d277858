// The signed-in user as the photo tools see it: followed through the cloud gateway, nobody when
// the cloud client cannot load (offline, say).
import { useEffect, useState } from 'react';
import { loadGateway, type AuthUser } from '../cloud';

export function useCloudUser(): AuthUser | null {
  const [user, setUser] = useState<AuthUser | null>(null);
  useEffect(() => {
    let live = true;
    let stop: (() => void) | null = null;
    loadGateway().then(
      (gw) => {
        if (!live) return;
        setUser(gw.currentUser());
        stop = gw.onUser((u) => live && setUser(u));
      },
      () => live && setUser(null),
    );
    return () => {
      live = false;
      stop?.();
    };
  }, []);
  return user;
}
