// Adding the photos a user chooses: fabric photos (files or camera) become named fabrics, sewn-block
// photos become placed blocks. The photos are prepared together, but join the design one by one in
// the order chosen. A file that is not a readable picture is skipped and named in the outcome; the
// others of the same choice still go in.
import type { Cell, Wall, WallStore } from '../model';
import type { PreparePhoto } from './photo-intake';
import { rememberAnalysis } from './analysis-cache';

export type IntakeStore = Pick<
  WallStore,
  'fabrics' | 'wall' | 'addFabric' | 'updateFabric' | 'addSewnBlock' | 'placeBlock' | 'assignFabric'
> &
  Partial<Pick<WallStore, 'setSelectedFabricId'>>;

export interface IntakeProgress {
  done: number;
  total: number;
}

export interface IntakeOptions {
  prepare: PreparePhoto;
  onProgress?: (progress: IntakeProgress) => void;
}

export interface IntakeOutcome {
  /** Names of the chosen files that could not be read as pictures, in the order chosen. */
  skipped: string[];
}

/** The file name less its last extension ("red.floral.jpg" gives "red.floral"). */
export function baseName(fileName: string): string {
  return fileName.replace(/\.[^.]*$/, '') || fileName;
}

/** Lets the page draw and answer input before the next photo joins the design. */
const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/**
 * Starts every photo's preparation at once and hands the results back in the chosen order, each in
 * a task of its own: photos that were ready together still join one by one, so that no single
 * task of the page draws them all.
 */
async function* inOrder(files: readonly File[], suggest: boolean, options: IntakeOptions) {
  const jobs = files.map((file) => options.prepare(file, suggest));
  options.onProgress?.({ done: 0, total: files.length });
  for (let i = 0; i < files.length; i++) {
    const photo = await jobs[i];
    if (i > 0) await nextTask();
    yield { file: files[i], photo };
    options.onProgress?.({ done: i + 1, total: files.length });
  }
}

/**
 * Fabric photos from files or the camera. Each fabric first carries its file name, then takes the
 * suggested colour group and name; a suggested name that a fabric had before this choice gets the
 * file name in brackets, so that a new fabric can be told from the older one.
 */
export async function addFabricPhotos(
  store: IntakeStore,
  files: readonly File[],
  options: IntakeOptions,
): Promise<IntakeOutcome> {
  const namesBefore = new Set(store.fabrics.map((f) => f.name));
  const skipped: string[] = [];
  for await (const { file, photo } of inOrder(files, true, options)) {
    if (!photo.ok) {
      skipped.push(file.name);
      continue;
    }
    const name = baseName(file.name);
    const id = store.addFabric(name, photo.dataUrl);
    if (photo.analysis) rememberAnalysis(photo.dataUrl, { ...photo.analysis, id });
    const suggestion = photo.suggestion;
    if (suggestion) {
      const suggested = namesBefore.has(suggestion.name) ? `${suggestion.name} (${name})` : suggestion.name;
      store.updateFabric(id, { color: suggestion.color, name: suggested });
    }
  }
  return { skipped };
}

/** The empty cells of a wall, rows from the top, each row from the left. */
export function emptyCells(wall: Wall): Cell[] {
  const taken = new Set(wall.blocks.map((b) => `${b.row}:${b.col}`));
  const cells: Cell[] = [];
  for (let row = 0; row < wall.rows; row++) {
    for (let col = 0; col < wall.cols; col++) if (!taken.has(`${row}:${col}`)) cells.push({ row, col });
  }
  return cells;
}

/**
 * Photos of sewn blocks: each becomes a template with its photo fabric, placed in the next empty
 * cell of the wall as it stood at the choice. Once the wall is full, the photo's template is
 * chosen for placement instead and the selected fabric cleared.
 */
export async function addSewnBlockPhotos(
  store: IntakeStore,
  files: readonly File[],
  chooseTemplate: (templateId: string) => void,
  options: IntakeOptions,
): Promise<IntakeOutcome> {
  const cells = emptyCells(store.wall);
  let placed = 0;
  const skipped: string[] = [];
  for await (const { file, photo } of inOrder(files, false, options)) {
    if (!photo.ok) {
      skipped.push(file.name);
      continue;
    }
    const { templateId, fabricId } = store.addSewnBlock(baseName(file.name), photo.dataUrl);
    const cell = cells[placed];
    if (cell) {
      placed++;
      const blockId = store.placeBlock(templateId, cell.row, cell.col);
      store.assignFabric(blockId, 'photo', fabricId);
    } else {
      chooseTemplate(templateId);
      store.setSelectedFabricId?.(null);
    }
  }
  return { skipped };
}

/** The short notice for files that were left out. */
export function skippedMessage(skipped: readonly string[]): string | null {
  if (skipped.length === 0) return null;
  const names = skipped.map((n) => `"${n}"`).join(', ');
  return skipped.length === 1
    ? `${names} could not be read as an image and was not added.`
    : `${names} could not be read as images and were not added.`;
}
