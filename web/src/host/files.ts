// Reading and writing files the user chose in a host dialog. The host refuses paths outside the
// scopes it granted; the promise then rejects with the host's reason.
import { bytesToText, invoke } from './bridge';
import { HOST_COMMANDS } from './commands';

/**
 * Writes the text as UTF-8. The bytes travel as the raw body and the path beside them in a
 * header, percent-encoded so any file name survives the trip.
 */
export async function writeTextFile(path: string, text: string): Promise<void> {
  await invoke(HOST_COMMANDS.writeTextFile, new TextEncoder().encode(text), {
    headers: { path: encodeURIComponent(path) },
  });
}

/** Reads a file as UTF-8 text, whichever form the host's bytes arrive in. */
export async function readTextFile(path: string): Promise<string> {
  return bytesToText(await invoke(HOST_COMMANDS.readTextFile, { path }));
}
