// The image data a save keeps for a fabric: the address turned into a data URL, with a time limit
// so a host that never answers keeps the image stored before instead of holding every later save.
// An address is fetched once per page: every later autosave and library merge reuses its data.
import { FETCH_IMAGE_WARNING, fetchImageAsDataUrl } from './fetch-image';
import { withTimeLimit } from './time-limit';

export const IMAGE_FETCH_LIMIT_MS = 15_000;

const fetched = new Map<string, Promise<string>>();

async function fetchWithLimit(address: string): Promise<string> {
  try {
    return await withTimeLimit(fetchImageAsDataUrl(address), IMAGE_FETCH_LIMIT_MS, 'the image fetch');
  } catch (error) {
    console.warn(FETCH_IMAGE_WARNING, address.slice(0, 60), error);
    return '';
  }
}

/** "" when there is nothing to keep (no address, a failed or timed-out fetch). */
export function imageDataFor(address: string | null | undefined): Promise<string> {
  if (!address || address.startsWith('data:')) return fetchImageAsDataUrl(address);
  let data = fetched.get(address);
  if (!data) {
    data = fetchWithLimit(address);
    fetched.set(address, data);
    // A failure is tried again by the next save.
    void data.then((d) => {
      if (!d) fetched.delete(address);
    });
  }
  return data;
}

/** Forgets every fetched image (tests). */
export function forgetFetchedImages(): void {
  fetched.clear();
}
