// The sign-in state and every account operation, for the application shell (used once).
import { useEffect, useMemo, useRef, useState } from 'react';
import { isDesktopHost } from '../host';
import { authOperations, INITIAL_AUTH, type AuthOperations, type AuthState } from './auth-ops';
import { verificationContinueUrl } from './config';
import { loadGateway } from './gateway';
import { learnServerClock } from './server-clock';
import { browserAddress, handleStartUpParams } from './start-up';

export type Auth = AuthState & AuthOperations & { hasMfa: boolean };

/** The page's start-up parameters are read once per page, however often the hook mounts. */
let startUpHandled = false;

export function useAuth(): Auth {
  const [state, setState] = useState<AuthState>(INITIAL_AUTH);
  const current = useRef(state);
  current.current = state;

  const ops = useMemo(
    () =>
      authOperations({
        gateway: loadGateway,
        set: (patch) => setState((s) => ({ ...s, ...patch })),
        get: () => current.current,
        desktop: isDesktopHost(),
        continueUrl: verificationContinueUrl(window.location.origin),
      }),
    [],
  );

  useEffect(() => {
    let stop: (() => void) | null = null;
    let live = true;
    const set = (patch: Partial<AuthState>) => live && setState((s) => ({ ...s, ...patch }));
    loadGateway().then(
      (gw) => {
        if (!live) return;
        stop = gw.onUser((user) => {
          set({ user, loading: false });
          // Every time the cloud stores is corrected by the server's clock, learned at sign-in.
          if (user) void learnServerClock(gw);
        });
        if (!startUpHandled) {
          startUpHandled = true;
          // Not tied to this mount: under strict mode the first mount ends before the link is applied.
          void handleStartUpParams(gw, (patch) => setState((s) => ({ ...s, ...patch })), browserAddress);
        }
      },
      // Without the cloud client (offline, say) nobody can be signed in.
      () => set({ loading: false }),
    );
    return () => {
      live = false;
      stop?.();
    };
  }, []);

  return { ...state, ...ops, hasMfa: (state.user?.secondFactors ?? 0) > 0 };
}
