// The host room's public face: whether the page runs in the desktop host, and one typed wrapper
// per host command the page uses. The raw `invoke` and the command names stay inside this room.
// The recording fake (`bridge-fake.ts`) is for tests, which import it by its path.
export { isDesktopHost } from './bridge';
export { saveDialog, openDialog, type FileFilter, type SaveDialogOptions, type OpenDialogOptions } from './dialogs';
export { listenForDroppedPhotos, takeDroppedFile } from './drops';
export { writeTextFile, readTextFile } from './files';
export type { UpdateRecord, UpdateProgress } from './updater';

/** The update and restart commands, loaded on first use. */
export const loadUpdater = () => import('./updater');
