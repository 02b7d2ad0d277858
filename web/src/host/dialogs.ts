// The host's native file dialogs. Each resolves with the chosen path, or null when the user
// dismissed the dialog. A file dropped on the window from another program is a choice too: the
// web view gives the page no File for it, so the host hands it over itself.
import { invoke } from './bridge';
import { HOST_COMMANDS } from './commands';

/** One line of a dialog's file-type list: "Tessaline Project" with ["tessaline"]. */
export interface FileFilter {
  name: string;
  extensions: string[];
}

export interface SaveDialogOptions {
  defaultPath?: string;
  filters?: FileFilter[];
}

export interface OpenDialogOptions {
  filters?: FileFilter[];
}

/** Asks where to save; the path, or null when dismissed. */
export function saveDialog(options: SaveDialogOptions): Promise<string | null> {
  return invoke<string | null>(HOST_COMMANDS.saveDialog, { options });
}

/** Asks for one file to open; the path, or null when dismissed. */
export function openDialog(options: OpenDialogOptions): Promise<string | null> {
  // One file only: choosing several would answer with a list.
  return invoke<string | null>(HOST_COMMANDS.openDialog, { options: { ...options, multiple: false } });
}

/** What the host answers for a dropped file: its name, type and bytes in base64, never its path. */
interface DroppedFileReply {
  name: string;
  type: string;
  data: string;
}

function isDroppedFileReply(reply: unknown): reply is DroppedFileReply {
  if (typeof reply !== 'object' || reply === null) return false;
  const r = reply as Record<string, unknown>;
  return typeof r.name === 'string' && typeof r.type === 'string' && typeof r.data === 'string';
}

function base64Bytes(text: string): Uint8Array<ArrayBuffer> | null {
  try {
    return Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  } catch {
    return null;
  }
}

/**
 * The picture another program dropped on the window just now, as a File; null when there is none
 * (nothing dropped, not a picture, already taken, or asked too late). The host hands each drop
 * over once, so ask only from the drop that wants it.
 */
export async function takeDroppedFile(): Promise<File | null> {
  const reply = await invoke<unknown>(HOST_COMMANDS.takeDroppedFile);
  if (!isDroppedFileReply(reply) || !reply.type.startsWith('image/')) return null;
  const bytes = base64Bytes(reply.data);
  return bytes ? new File([bytes], reply.name, { type: reply.type }) : null;
}
