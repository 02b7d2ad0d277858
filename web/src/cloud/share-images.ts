// Which image addresses a loaded share may fetch. Only the download addresses of this program's
// own bucket are fetched (on the local stack, its loopback address); any other secure address is
// kept as an address for the page to draw, and anything else (inline data, plain http, scripts)
// loads as no image, since a share is written by another user.
import { firebaseConfig, localStack } from './config';

export type ShareImageUse = 'fetch' | 'keep' | 'none';

export interface BucketHome {
  bucket: string;
  /** The local stack's storage port, or null for the hosted service. */
  localStoragePort: number | null;
}

export function bucketHome(): BucketHome {
  return { bucket: firebaseConfig.storageBucket, localStoragePort: localStack()?.storage ?? null };
}

function ownBucketPath(url: URL, bucket: string): boolean {
  return !!bucket && url.pathname.startsWith(`/v0/b/${encodeURIComponent(bucket)}/o/`);
}

export function shareImageUse(address: unknown, home: BucketHome): ShareImageUse {
  if (typeof address !== 'string' || !address) return 'none';
  let url: URL;
  try {
    url = new URL(address);
  } catch {
    return 'none';
  }
  if (url.username || url.password) return 'none';
  if (url.protocol === 'https:') {
    return url.host === 'firebasestorage.googleapis.com' && ownBucketPath(url, home.bucket) ? 'fetch' : 'keep';
  }
  const local =
    url.protocol === 'http:' &&
    url.hostname === '127.0.0.1' &&
    home.localStoragePort !== null &&
    url.port === String(home.localStoragePort);
  return local && ownBucketPath(url, home.bucket) ? 'fetch' : 'none';
}
