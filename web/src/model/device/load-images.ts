// The image map of a design being loaded. The wall and fabric records come from key-value storage
// at once; the images wait on the indexed database, which another window can hold for as long as
// it stays open (an upgrade it blocks). The design is shown without them after a short wait, the
// user is told why, and the images are filled in when they come. Until then a save of that map
// waits, so nothing is written over images the page has not seen.
import type { Fabric, FabricImageMap } from '../types';
import type { ResolvedDevice } from './gateway';
import { DatabaseHeldError } from './idb';
import { isRecord, ownImage } from './image-map';
import { FABRIC_IMAGES_STORE } from './keys';
import { reportStorageProblem, reportStorageResolved } from './notices';
import { learnMap } from './stored-images';
import { lateAnswer } from './time-limit';

/** How long a load waits for its images before it shows the design without them. */
export const IMAGE_GRACE_MS = 500;
/** How long the images may take before the user is told they wait on storage another window holds. */
export const WAITING_NOTICE_MS = 2_000;
const READ_TRIES = 3;

export const IMAGES_LATE_WARNING = 'Fabric images could not be read:';

/**
 * The stored map: an empty map when nothing is stored or it is of the wrong kind, null when it
 * cannot be read. A read that gave up on a database still busy is tried again once that answers.
 */
async function readWhenFree(dev: ResolvedDevice, key: string, held: () => void): Promise<FabricImageMap | null> {
  for (let tries = 1; ; tries++) {
    try {
      const images = await dev.db.read(FABRIC_IMAGES_STORE, key);
      if (!isRecord(images)) return Object.create(null) as FabricImageMap;
      learnMap(dev.stored, key, images);
      return images as FabricImageMap;
    } catch (error) {
      const late = lateAnswer(error);
      if (!late || tries >= READ_TRIES) {
        console.warn(IMAGES_LATE_WARNING, error);
        return null;
      }
      if (error instanceof DatabaseHeldError) held();
      await late.catch(() => undefined);
    }
  }
}

/** Starts reading the map under `key`, telling the user while it waits on a held database. */
export function readImagesWhenFree(dev: ResolvedDevice, key: string): Promise<FabricImageMap | null> {
  let told = false;
  const tell = () => {
    if (told) return;
    told = true;
    reportStorageProblem('images-waiting');
  };
  const timer = setTimeout(tell, WAITING_NOTICE_MS);
  const read = readWhenFree(dev, key, tell).finally(() => {
    clearTimeout(timer);
    if (dev.stored.waiting.get(key) === read) dev.stored.waiting.delete(key);
    if (told) reportStorageResolved('images-waiting');
  });
  dev.stored.waiting.set(key, read);
  return read;
}

const STILL_WAITING = Symbol('still waiting');

/** The read's answer if it comes within the grace, else STILL_WAITING. */
export function withinGrace<T>(read: Promise<T>): Promise<T | typeof STILL_WAITING> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const grace = new Promise<typeof STILL_WAITING>((resolve) => {
    timer = setTimeout(() => resolve(STILL_WAITING), IMAGE_GRACE_MS);
  });
  return Promise.race([read, grace]).finally(() => clearTimeout(timer));
}

export const stillWaiting = (v: unknown): v is typeof STILL_WAITING => v === STILL_WAITING;

/** The fabrics with the images that came late put in where they have none; the same list when none came. */
export function fillImages(fabrics: Fabric[], images: FabricImageMap | null): Fabric[] {
  if (!images) return fabrics;
  let filled = false;
  const next = fabrics.map((f) => {
    const image = f.imageUrl ? undefined : ownImage(images, f.id);
    if (!image) return f;
    filled = true;
    return { ...f, imageUrl: image };
  });
  return filled ? next : fabrics;
}
