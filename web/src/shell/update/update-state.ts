// The update banner's state and what each progress message does to it.
import type { UpdateProgress } from '../../host';

export type UpdateStatus = 'idle' | 'checking' | 'available' | 'downloading' | 'ready' | 'error';

export interface UpdateState {
  status: UpdateStatus;
  /** The version of the release found. */
  version: string;
  /** Bytes of the package received so far. */
  downloaded: number;
}

export const INITIAL_UPDATE: UpdateState = { status: 'idle', version: '', downloaded: 0 };

/** The start-up check waits this long, so it never competes with the page's first paint. */
export const UPDATE_CHECK_DELAY_MS = 3000;

export function afterProgress(state: UpdateState, event: UpdateProgress): UpdateState {
  switch (event.event) {
    case 'Started':
      return event.data?.contentLength ? { ...state, downloaded: 0 } : state;
    case 'Progress':
      return { ...state, downloaded: state.downloaded + (event.data?.chunkLength ?? 0) };
    case 'Finished':
      return { ...state, status: 'ready' };
    default:
      return state;
  }
}

/** "1.5 MB" once anything has arrived; nothing before. */
export function receivedText(bytes: number): string {
  return bytes > 0 ? `${(bytes / 1024 / 1024).toFixed(1)} MB` : '';
}
