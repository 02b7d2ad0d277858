// The image data a save keeps for a fabric: the address turned into a data URL, with a time limit
// so a host that never answers keeps the image stored before instead of holding every later save.
import { FETCH_IMAGE_WARNING, fetchImageAsDataUrl } from './fetch-image';
import { withTimeLimit } from './time-limit';

export const IMAGE_FETCH_LIMIT_MS = 15_000;

/** "" when there is nothing to keep (no address, a failed or timed-out fetch). */
export async function imageDataFor(address: string | null | undefined): Promise<string> {
  if (!address || address.startsWith('data:')) return fetchImageAsDataUrl(address);
  try {
    return await withTimeLimit(fetchImageAsDataUrl(address), IMAGE_FETCH_LIMIT_MS, 'the image fetch');
  } catch (error) {
    console.warn(FETCH_IMAGE_WARNING, address.slice(0, 60), error);
    return '';
  }
}
