// Session images live in file storage (collabs/{collabId}/{fabricId}), never inline in the
// session document, which would soon pass the database's size limit. Each side uploads an image
// once and fetches each partner image once; both directions are remembered for the session.
import { cloudImageAddress, fetchImageAsDataUrl, type Fabric } from '../model';
import { imagePath, isPathSegment, sessionFabric } from './collab-records';
import type { CloudGateway } from './gateway';
import { inlineImage, uploadImage } from './image-upload';
import { bucketHome, shareImageUse, type BucketHome } from './share-images';
import { shownFabric } from './shown-text';

export interface ImageCache {
  /** Inline image to its stored address. */
  stored: Map<string, string>;
  /** Stored address to the inline image fetched for it. */
  fetched: Map<string, string>;
  /** Storage paths written in this session, for the owner's clean-up. */
  paths: Set<string>;
}

export const newImageCache = (): ImageCache => ({ stored: new Map(), fetched: new Map(), paths: new Set() });

/** The fabrics as the session holds them: inline images uploaded and replaced by their address. */
export async function storedFabrics(gw: CloudGateway, collabId: string, fabrics: Fabric[], cache: ImageCache) {
  return Promise.all(
    fabrics.map(async (f) => {
      const url = f.imageUrl ?? '';
      const image = inlineImage(url);
      if (!image) return sessionFabric(f, cloudImageAddress(url));
      const known = cache.stored.get(url);
      if (known) return sessionFabric(f, known);
      if (!isPathSegment(f.id)) return sessionFabric(f, '');
      const path = imagePath(collabId, f.id);
      const address = await uploadImage(gw, path, image);
      cache.stored.set(url, address);
      cache.fetched.set(address, url);
      cache.paths.add(path);
      return sessionFabric(f, address);
    }),
  );
}

/**
 * The partner's fabrics ready to draw: addresses of this program's bucket are fetched (once);
 * other secure addresses stay; anything else becomes no image.
 */
export async function drawableFabrics(raw: unknown, cache: ImageCache, home: BucketHome = bucketHome()) {
  const list = Array.isArray(raw) ? raw : [];
  return Promise.all(
    list.map(async (item) => {
      const f = (item ?? {}) as Record<string, unknown>;
      const address = f.imageUrl;
      const use = shareImageUse(address, home);
      let imageUrl = '';
      if (use === 'keep') imageUrl = address as string;
      if (use === 'fetch') {
        const key = address as string;
        imageUrl = cache.fetched.get(key) ?? ((await fetchImageAsDataUrl(key)) || '');
        if (imageUrl) {
          cache.fetched.set(key, imageUrl);
          cache.stored.set(imageUrl, key);
        }
      }
      return shownFabric<Record<string, unknown>>({ ...f, imageUrl });
    }),
  );
}
