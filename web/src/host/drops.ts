// A photo another program dropped on the window. The desktop's web view gives the page no file for
// such a drop (and never the file's address), so the host reads the file and sends the picture as
// the host event "dropped-photo". The page listens once and keeps the latest picture a short while
// for the drop that wants it; what the host sends is checked like any outside input. Before a
// picture the host says it is reading one ({ status: 'reading' }), and after a file that is no
// picture it says none is coming ({ status: 'none' }): a large photo on a busy machine is waited
// for as long as it is on its way, and one that never comes is told apart from a drop without one.
// The model's data-URL face: its main face would bring the store into the host room.
import { base64Bytes } from '../model/data-url';
import { invoke, isDesktopHost, openChannel } from './bridge';
import { HOST_COMMANDS } from './commands';

export const DROPPED_PHOTO_EVENT = 'dropped-photo';
/** A picture that came longer ago than this belongs to an earlier drop. */
export const DROPPED_PHOTO_FRESH_MS = 10_000;
/** How long a picture the host says it is reading may take to come, after its last word on it. */
export const DROPPED_PHOTO_READING_MS = 60_000;
/** The host reads no larger file. */
export const MAX_DROPPED_PHOTO_BYTES = 25 * 1024 * 1024;
/** Why a drop's picture never came, for the user. */
export const DROPPED_PHOTO_LOST = 'The dropped photo did not arrive. Drop it again, or click here to choose it.';
const MAX_NAME_LENGTH = 255;
const IMAGE_TYPE = /^image\/[a-z0-9.+-]+$/;

/** A drop's outcome: its picture, or null when the host said none is coming. */
type Outcome = File | null;
/** A picture the host said it was reading never came: why, for the user. */
export interface DroppedPhotoLost {
  lost: string;
}

let listening = false;
let held: { outcome: Outcome; at: number } | null = null;
/** Whether the host has said it is reading a picture that has not come yet. */
let reading = false;
/** Drops waiting for their picture, oldest first; each takes one outcome. */
const waiting: { take: (outcome: Outcome) => void; wait: () => void }[] = [];

/** The picture in a message of the event's channel, or null for anything else. */
export function droppedPhotoOf(message: unknown): File | null {
  if (typeof message !== 'object' || message === null) return null;
  const { event, payload } = message as Record<string, unknown>;
  if (event !== DROPPED_PHOTO_EVENT || typeof payload !== 'object' || payload === null) return null;
  const { name, type, data } = payload as Record<string, unknown>;
  if (typeof name !== 'string' || typeof type !== 'string' || typeof data !== 'string') return null;
  // The file's own name only: a folder in it would be the host's mistake.
  if (name === '' || name.length > MAX_NAME_LENGTH || /[/\\\0]/.test(name)) return null;
  if (!IMAGE_TYPE.test(type)) return null;
  const bytes = base64Bytes(data, { strict: true, maxBytes: MAX_DROPPED_PHOTO_BYTES });
  if (!bytes || bytes.length === 0) return null;
  return new File([bytes], name, { type });
}

/** The host's word on a picture it is reading, or null for anything else. */
function statusOf(message: unknown): 'reading' | 'none' | null {
  if (typeof message !== 'object' || message === null) return null;
  const { event, payload } = message as Record<string, unknown>;
  if (event !== DROPPED_PHOTO_EVENT || typeof payload !== 'object' || payload === null) return null;
  const { status } = payload as Record<string, unknown>;
  return status === 'reading' || status === 'none' ? status : null;
}

// Each outcome replaces the one held before it; a drop already waiting takes it at once.
function arrived(outcome: Outcome) {
  held = null;
  reading = false;
  const first = waiting.shift();
  if (first) first.take(outcome);
  else held = { outcome, at: Date.now() };
}

function received(message: unknown) {
  const file = droppedPhotoOf(message);
  if (file) return arrived(file);
  const status = statusOf(message);
  if (status === 'none') return arrived(null);
  if (status !== 'reading') return;
  reading = true;
  for (const w of waiting) w.wait();
}

/** Starts listening for dropped pictures, once; nothing outside the desktop host. */
export function listenForDroppedPhotos(): void {
  if (listening || !isDesktopHost()) return;
  let opened: ReturnType<typeof openChannel>;
  try {
    opened = openChannel(received);
  } catch {
    return;
  }
  listening = true;
  invoke(HOST_COMMANDS.listen, { event: DROPPED_PHOTO_EVENT, handler: opened.channel }).catch(() => {
    opened.close();
    listening = false;
  });
}

/**
 * The picture another program just dropped on the window, as a File, taken once: the one that
 * came within the last 10 s, else the next one within `waitMs`, or for as long as the host says
 * it is reading one; null when none comes (nothing dropped, not a picture, or outside the desktop
 * host); `{ lost }` with the reason for the user when the host said it was reading a picture that
 * then never came.
 */
export function takeDroppedFile(waitMs = 3000): Promise<File | null | DroppedPhotoLost> {
  listenForDroppedPhotos();
  if (!listening) return Promise.resolve(null);
  const kept = held;
  held = null;
  if (kept && Date.now() - kept.at <= DROPPED_PHOTO_FRESH_MS) return Promise.resolve(kept.outcome);
  return new Promise((resolve) => {
    let timer: ReturnType<typeof setTimeout>;
    const leave = () => {
      clearTimeout(timer);
      const at = waiting.indexOf(entry);
      if (at >= 0) waiting.splice(at, 1);
    };
    const giveUp = () => {
      leave();
      if (!reading) return resolve(null);
      reading = false;
      resolve({ lost: DROPPED_PHOTO_LOST });
    };
    const entry = {
      take: (outcome: Outcome) => {
        leave();
        resolve(outcome);
      },
      wait: () => {
        clearTimeout(timer);
        timer = setTimeout(giveUp, reading ? DROPPED_PHOTO_READING_MS : waitMs);
      },
    };
    entry.wait();
    waiting.push(entry);
  });
}
