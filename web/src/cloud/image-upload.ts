// Every image the cloud stores goes up through here: share links, cloud projects and collaboration
// sessions each keep a fabric's photo in file storage and its address in the record. An inline
// picture in the upload form is uploaded with its declared type; a web address is kept as it is
// (the model's `cloudImageAddress`); anything else is stored as no image.
import { base64DataUrl, cloudImageAddress, type InlineImage } from '../model';
import type { CloudGateway } from './gateway';

/** The inline image an address holds, as the upload takes it, or null when it holds none. */
export function inlineImage(address: unknown): InlineImage | null {
  const image = base64DataUrl(address);
  return image?.payload ? image : null;
}

// The content type travels in the upload request as a header line of its own, and an inline
// image's type is outside input (a project file's picture, say): only a plain media type goes.
const MEDIA_TYPE = /^[\w.+-]+\/[\w.+-]+$/;

/**
 * Uploads an inline image to `path`, with custom metadata when given; its download address.
 * Rejects, uploading nothing, when its type is no plain media type (which storage refuses anyway).
 */
export function uploadImage(
  gw: CloudGateway,
  path: string,
  image: InlineImage,
  metadata?: Record<string, string>,
): Promise<string> {
  if (!MEDIA_TYPE.test(image.contentType)) {
    return Promise.reject(new Error(`the image type ${JSON.stringify(image.contentType)} is not a media type`));
  }
  return metadata
    ? gw.uploadImageWithMetadata(path, image.payload, image.contentType, metadata)
    : gw.uploadImage(path, image.payload, image.contentType);
}

/**
 * The address a record keeps for an image: inline data uploaded to `path`, a web address as it
 * is, else "". A failed upload rejects: the caller decides whether that fails its whole write.
 */
export function storeImage(
  gw: CloudGateway,
  path: string,
  address: unknown,
  metadata?: Record<string, string>,
): Promise<string> {
  const image = inlineImage(address);
  return image ? uploadImage(gw, path, image, metadata) : Promise.resolve(cloudImageAddress(address));
}
