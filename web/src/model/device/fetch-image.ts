// Turns an image address into a data URL for storage on the device. Only addresses that
// `fetchableImageAddress` lets through are fetched, without credentials, and only image responses
// are taken; anything else keeps the image stored before.
import { fetchableImageAddress } from '../image-address';

export const FETCH_IMAGE_WARNING = 'Failed to fetch fabric image, will preserve existing:';

function pageBase(): string | undefined {
  return typeof location === 'undefined' ? undefined : location.href;
}

function base64(bytes: Uint8Array): string {
  let text = '';
  const CHUNK = 0x8000;
  for (let i = 0; i < bytes.length; i += CHUNK) {
    text += String.fromCharCode(...bytes.subarray(i, i + CHUNK));
  }
  return btoa(text);
}

async function fetchImage(address: string): Promise<string> {
  const response = await fetch(fetchableImageAddress(address, pageBase()), { credentials: 'omit' });
  if (!response.ok) throw new Error(`HTTP ${response.status}`);
  const type = (response.headers.get('content-type') ?? '').split(';')[0].trim().toLowerCase();
  if (!type.startsWith('image/')) throw new Error(`not an image (${type || 'no type'})`);
  const bytes = new Uint8Array(await response.arrayBuffer());
  return `data:${type};base64,${base64(bytes)}`;
}

/** "" for no address (or one that is not text) or any failure (with a warning); data URLs come back as they are. */
export async function fetchImageAsDataUrl(address: unknown): Promise<string> {
  if (!address || typeof address !== 'string') return '';
  if (address.startsWith('data:')) return address;
  try {
    return await fetchImage(address);
  } catch (error) {
    console.warn(FETCH_IMAGE_WARNING, address.slice(0, 60), error);
    return '';
  }
}
