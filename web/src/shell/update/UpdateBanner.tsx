// The desktop program's one offer of a newer release: a check 3 s after start, then the user's
// "Update Now" downloads, verifies and installs it through the host and restarts. In a browser
// it draws nothing and never asks the host anything.
import { useCallback, useEffect, useState } from 'react';
import { isDesktopHost, loadUpdater } from '../../host';
import { flushAutoSaves } from '../../model';
import { afterProgress, INITIAL_UPDATE, receivedText, UPDATE_CHECK_DELAY_MS, type UpdateState } from './update-state';

export interface UpdateBannerProps {
  /** Whether the page runs in the desktop host; read once. */
  desktop?: boolean;
  load?: typeof loadUpdater;
}

export function UpdateBanner({ desktop = isDesktopHost(), load = loadUpdater }: UpdateBannerProps) {
  const [state, setState] = useState<UpdateState>(INITIAL_UPDATE);

  useEffect(() => {
    if (!desktop) return;
    const timer = setTimeout(async () => {
      setState((s) => ({ ...s, status: 'checking' }));
      try {
        const found = await (await load()).checkForUpdate();
        setState((s) => (found ? { ...s, status: 'available', version: found.version } : { ...s, status: 'idle' }));
      } catch (error) {
        console.warn('Update check failed:', error);
        setState((s) => ({ ...s, status: 'idle' }));
      }
    }, UPDATE_CHECK_DELAY_MS);
    return () => clearTimeout(timer);
  }, [desktop, load]);

  const updateNow = useCallback(async () => {
    setState((s) => ({ ...s, status: 'downloading' }));
    try {
      const updater = await load();
      const found = await updater.checkForUpdate();
      if (!found) {
        setState((s) => ({ ...s, status: 'idle' }));
        return;
      }
      await updater.downloadAndInstall(found.rid, (event) => setState((s) => afterProgress(s, event)));
      // The restart ends the page without a pagehide: a write still held for the user's pause is made first.
      await flushAutoSaves();
      await updater.restartApp();
    } catch (error) {
      console.error('Update failed:', error);
      setState((s) => ({ ...s, status: 'error' }));
    }
  }, [load]);

  const close = () => setState((s) => ({ ...s, status: 'idle' }));

  if (!desktop) return null;
  switch (state.status) {
    case 'available':
      return (
        <div className="update-banner" role="status">
          <span>Tessaline {state.version} is available!</span>{' '}
          <button type="button" className="btn btn-primary btn-sm" onClick={updateNow}>
            Update Now
          </button>
          <button type="button" className="btn btn-sm" onClick={close}>
            Later
          </button>
        </div>
      );
    case 'downloading':
      return (
        <div className="update-banner" role="status">
          <span>Downloading update... {receivedText(state.downloaded)}</span>
        </div>
      );
    case 'ready':
      return (
        <div className="update-banner" role="status">
          <span>Update installed! Restarting...</span>
        </div>
      );
    case 'error':
      return (
        <div className="update-banner update-error" role="alert">
          <span>Update failed. </span>
          <button type="button" className="btn btn-sm" onClick={close}>
            Dismiss
          </button>
        </div>
      );
    default:
      return null;
  }
}
