// A photo another program dropped on the window. The desktop's web view gives the page no file for
// such a drop (and never the file's address), so the host reads the file and sends the picture as
// the host event "dropped-photo". The page listens once and keeps the latest picture a short while
// for the drop that wants it; what the host sends is checked like any outside input.
import { invoke, isDesktopHost, openChannel } from './bridge';
import { HOST_COMMANDS } from './commands';

export const DROPPED_PHOTO_EVENT = 'dropped-photo';
/** A picture that came longer ago than this belongs to an earlier drop. */
export const DROPPED_PHOTO_FRESH_MS = 10_000;
/** The host reads no larger file. */
export const MAX_DROPPED_PHOTO_BYTES = 25 * 1024 * 1024;
const MAX_NAME_LENGTH = 255;
const IMAGE_TYPE = /^image\/[a-z0-9.+-]+$/;
const BASE64 = /^[A-Za-z0-9+/]*={0,2}$/;

let listening = false;
let held: { file: File; at: number } | null = null;
/** Drops waiting for their picture, oldest first; each takes one. */
const waiting: ((file: File) => void)[] = [];

function base64Bytes(text: string): Uint8Array<ArrayBuffer> | null {
  if (text.length % 4 !== 0 || !BASE64.test(text)) return null;
  if ((text.length / 4) * 3 > MAX_DROPPED_PHOTO_BYTES + 2) return null;
  try {
    return Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  } catch {
    return null;
  }
}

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
  const bytes = base64Bytes(data);
  if (!bytes || bytes.length === 0 || bytes.length > MAX_DROPPED_PHOTO_BYTES) return null;
  return new File([bytes], name, { type });
}

// Each picture replaces the one held before it; a drop already waiting takes it at once.
function arrived(file: File) {
  held = null;
  const take = waiting.shift();
  if (take) take(file);
  else held = { file, at: Date.now() };
}

/** Starts listening for dropped pictures, once; nothing outside the desktop host. */
export function listenForDroppedPhotos(): void {
  if (listening || !isDesktopHost()) return;
  let opened: ReturnType<typeof openChannel>;
  try {
    opened = openChannel((message) => {
      const file = droppedPhotoOf(message);
      if (file) arrived(file);
    });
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
 * came within the last 10 s, else the next one within `waitMs`; null when none comes (nothing
 * dropped, not a picture, or outside the desktop host).
 */
export function takeDroppedFile(waitMs = 3000): Promise<File | null> {
  listenForDroppedPhotos();
  if (!listening) return Promise.resolve(null);
  const kept = held;
  held = null;
  if (kept && Date.now() - kept.at <= DROPPED_PHOTO_FRESH_MS) return Promise.resolve(kept.file);
  return new Promise((resolve) => {
    const take = (file: File | null) => {
      clearTimeout(timer);
      const at = waiting.indexOf(take);
      if (at >= 0) waiting.splice(at, 1);
      resolve(file);
    };
    const timer = setTimeout(() => take(null), waitMs);
    waiting.push(take);
  });
}
