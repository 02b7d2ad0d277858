// Turns an image address into a data URL for storage on the device. Only addresses that
// `fetchableImageAddress` lets through are fetched, without credentials; a redirect must end at an
// address the same rules allow, and only image bytes of the stated type, up to a size limit, are
// taken. Anything else keeps the image stored before.
import { bytesToDataUrl } from '../data-url';
import { fetchableImageAddress } from '../image-address';
import { checkImageBytes, readCapped } from './image-bytes';

export const FETCH_IMAGE_WARNING = 'Failed to fetch fabric image, will preserve existing:';

function pageBase(): string | undefined {
  return typeof location === 'undefined' ? undefined : location.href;
}

/**
 * A permitted host may redirect anywhere (an intranet host over plain http, say): where the reply
 * came from has passed the same rules as the address asked for, and a secure address may not end
 * at a plain one, which these rules allow only for this machine's own test services.
 */
function checkRedirect(asked: URL, final: URL): void {
  if (asked.protocol === 'https:' && final.protocol !== 'https:')
    throw new Error(`a secure image address redirected to ${final.protocol} (${final.host})`);
}

async function fetchImage(address: string): Promise<string> {
  const asked = fetchableImageAddress(address, pageBase());
  const response = await fetch(asked, { credentials: 'omit' });
  if (response.url) checkRedirect(asked, fetchableImageAddress(response.url));
  if (!response.ok) throw new Error(`HTTP ${response.status}`);
  const type = (response.headers.get('content-type') ?? '').split(';')[0].trim().toLowerCase();
  if (!type.startsWith('image/')) throw new Error(`not an image (${type || 'no type'})`);
  const bytes = await readCapped(response);
  checkImageBytes(type, bytes);
  return bytesToDataUrl(type, bytes);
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
