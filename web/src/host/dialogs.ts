// The host's native file dialogs. Each resolves with the chosen path, or null when the user
// dismissed the dialog.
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
