// Whether the first bytes of a stored object are an image of the type it states. Rules see only
// the stated type, so this is where the bytes are checked: by the local stack's storage stand-in
// on every upload, and on the hosted project by `checkImageBytes`, which deletes what fails.
'use strict';

const ascii = (text) => [...text].map((c) => c.charCodeAt(0));
const startsWith = (bytes, at, signature) =>
  bytes.length >= at + signature.length && signature.every((b, i) => bytes[at + i] === b);
const SIGNATURES = {
  'image/png': (b) => startsWith(b, 0, [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
  'image/jpeg': (b) => startsWith(b, 0, [0xff, 0xd8, 0xff]),
  'image/gif': (b) => startsWith(b, 0, ascii('GIF87a')) || startsWith(b, 0, ascii('GIF89a')),
  'image/webp': (b) => startsWith(b, 0, ascii('RIFF')) && startsWith(b, 8, ascii('WEBP')),
};
/** Bytes needed to tell the four image types apart. */
const SIGNATURE_BYTES = 12;

/** Whether the first bytes of an object are an image of the type it states (png, jpeg, gif, webp). */
function bytesMatchType(bytes, contentType) {
  const matches = SIGNATURES[String(contentType ?? '')];
  return !!matches && matches(bytes);
}

module.exports = { bytesMatchType, SIGNATURE_BYTES };
