// Moving project files in and out: the host's native dialogs and file commands in the desktop
// host, a download and the page's file chooser in a browser.
import { isDesktopHost, openDialog, readTextFile, saveDialog, writeTextFile } from '../host';
import type { Fabric, ProjectState, Wall } from '../model';
import { PROJECT_FILE_FILTER, parseProjectFile, projectFileName, serializeProjectFile } from './project-file';

export const SAVE_FAILED = 'Failed to save project file: ';
export const OPEN_FAILED = 'Failed to open project file: ';

export function errorText(err: unknown): string {
  return err instanceof Error ? err.message : String(err);
}

/** What Save File or Open File came to: its value, or the words for the user and the cause for callers. */
export type FileOutcome<T> = { ok: true; value: T } | { ok: false; error: string; cause: unknown };

function failed(prefix: string, cause: unknown): FileOutcome<never> {
  return { ok: false, error: prefix + errorText(cause), cause };
}

async function writeInHost(fileName: string, text: string): Promise<void> {
  const path = await saveDialog({ defaultPath: fileName, filters: [PROJECT_FILE_FILTER] });
  if (!path) return;
  await writeTextFile(path, text);
}

function downloadInBrowser(fileName: string, text: string): void {
  const url = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.click();
  URL.revokeObjectURL(url);
}

/** Writes the design to a file; a refused path comes back as a failure, never as a saved file. */
export async function writeProjectFile(name: string, wall: Wall, fabrics: Fabric[]): Promise<FileOutcome<void>> {
  const text = serializeProjectFile(wall, fabrics, Date.now());
  const fileName = projectFileName(name);
  try {
    if (isDesktopHost()) await writeInHost(fileName, text);
    else downloadInBrowser(fileName, text);
    return { ok: true, value: undefined };
  } catch (err) {
    console.error('Export failed:', err);
    return failed(SAVE_FAILED, err);
  }
}

async function readInHost(): Promise<string> {
  const path = await openDialog({ filters: [PROJECT_FILE_FILTER] });
  if (!path) return '';
  return readTextFile(path);
}

/** Resolves with the chosen file's text, or '' when the chooser is dismissed or the read fails. */
function readInBrowser(): Promise<string> {
  return new Promise((resolve) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = `.${PROJECT_FILE_FILTER.extensions[0]}`;
    input.addEventListener('cancel', () => resolve(''));
    input.addEventListener('change', () => {
      const file = input.files?.[0];
      if (!file) return resolve('');
      const reader = new FileReader();
      reader.onload = () => resolve(typeof reader.result === 'string' ? reader.result : '');
      reader.onerror = () => resolve('');
      reader.readAsText(file, 'utf-8');
    });
    input.click();
  });
}

/** Opens a project file: the design, null when nothing was chosen, or why the file was refused. */
export async function readProjectFile(): Promise<FileOutcome<ProjectState | null>> {
  try {
    const text = isDesktopHost() ? await readInHost() : await readInBrowser();
    return { ok: true, value: parseProjectFile(text) };
  } catch (err) {
    console.error('Import failed:', err);
    return failed(OPEN_FAILED, err);
  }
}
