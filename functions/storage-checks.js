// What the hosted storage rules cannot see: an object's bytes. Every object finalized under users/,
// shares/ or collabs/ whose first bytes are not an image of its stated type is deleted at once
// (the local stack's stand-in refuses such an upload before keeping it, with the same check).
'use strict';

const { bytesMatchType, SIGNATURE_BYTES } = require('./image-bytes');

/** Deletes the object when its first bytes do not match its type; true when it was kept. */
async function checkStoredImage(file, contentType) {
  const [head] = await file.download({ start: 0, end: SIGNATURE_BYTES - 1 });
  if (bytesMatchType(head, contentType)) return true;
  await file.delete({ ignoreNotFound: true });
  return false;
}

module.exports = { checkStoredImage };
