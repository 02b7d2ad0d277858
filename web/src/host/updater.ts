// The update and process commands the update banner sends. Loaded on first use: a page in a
// browser never needs them.
import { invoke, openChannel } from './bridge';
import { HOST_COMMANDS } from './commands';

/** What the host's check found: a newer release, held by the host under `rid`. */
export interface UpdateRecord {
  rid: number;
  version: string;
  currentVersion?: string;
  date?: string;
  body?: string;
  rawJson?: unknown;
}

export type UpdateProgress =
  | { event: 'Started'; data: { contentLength?: number } }
  | { event: 'Progress'; data: { chunkLength?: number } }
  | { event: 'Finished' };

/** The newer release, or null when there is none. */
export async function checkForUpdate(): Promise<UpdateRecord | null> {
  const found = await invoke<UpdateRecord | null>(HOST_COMMANDS.checkUpdate, {});
  if (found == null) return null;
  if (typeof found !== 'object' || typeof found.rid !== 'number' || typeof found.version !== 'string') {
    throw new Error('The host answered the update check with an unreadable record');
  }
  return found;
}

/** Downloads, verifies and installs the release; progress arrives in order on `onEvent`. */
export async function downloadAndInstall(rid: number, onEvent: (event: UpdateProgress) => void): Promise<void> {
  const { channel, close } = openChannel((message) => onEvent(message as UpdateProgress));
  try {
    await invoke(HOST_COMMANDS.downloadAndInstall, { onEvent: channel, rid });
  } finally {
    close();
  }
}

export async function restartApp(): Promise<void> {
  await invoke(HOST_COMMANDS.restart, {});
}
