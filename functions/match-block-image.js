// "matchBlockImage": names the quilt block in a photo and lists the closest names of the
// caller's template library, best first. With an outside recognition service configured
// (BLOCK_MATCH_SERVICE_URL) the request is passed on; without one a local stand-in answers
// from a hash of the image, so the same photo always gets the same reply.
'use strict';

const { askOutsideService } = require('./outside-service');

const { createHash } = require('node:crypto');
const { HttpsError } = require('firebase-functions/https');

const MAX_IMAGE_CHARS = 8 * 1024 * 1024;
const MAX_NAMES = 200;
const MAX_NAME_CHARS = 100;
const MIME_TYPES = /^(image\/[a-z0-9.+-]+|application\/pdf)$/;
const SERVICE_TIMEOUT_MS = 100_000;

/** The request checked as outside input; a bad one is refused with a message the user can read. */
function readRequest(data) {
  const bad = (why) => new HttpsError('invalid-argument', why);
  if (!data || typeof data !== 'object') throw bad('The request is empty.');
  const { imageBase64, mimeType, templateNames } = data;
  if (typeof imageBase64 !== 'string' || imageBase64 === '') throw bad('The photo is missing.');
  if (imageBase64.length > MAX_IMAGE_CHARS) throw bad('The photo is too large.');
  if (!/^[A-Za-z0-9+/=\s]*$/.test(imageBase64)) throw bad('The photo is not base64 data.');
  if (typeof mimeType !== 'string' || !MIME_TYPES.test(mimeType)) throw bad('The photo type is not supported.');
  if (!Array.isArray(templateNames) || templateNames.length === 0) throw bad('The template names are missing.');
  if (templateNames.length > MAX_NAMES) throw bad(`At most ${MAX_NAMES} template names may be sent.`);
  if (!templateNames.every((n) => typeof n === 'string' && n.length > 0 && n.length <= MAX_NAME_CHARS)) {
    throw bad('A template name is not valid.');
  }
  return { imageBase64, mimeType, templateNames };
}

/** Four bytes of the image's hash from `offset` as a whole number. */
function hashWord(digest, offset) {
  return digest.readUInt32BE(offset % (digest.length - 3));
}

/** The stand-in reply: up to five distinct names of the list, chosen by the image's hash. */
function localReply({ imageBase64, templateNames }) {
  const digest = createHash('sha256').update(imageBase64).digest();
  const names = [...new Set(templateNames)];
  const matches = [];
  for (let i = 0; matches.length < Math.min(5, names.length); i++) {
    const name = names[hashWord(digest, i * 4 + i) % names.length];
    if (!matches.includes(name)) matches.push(name);
    if (i > 64) break;
  }
  return {
    name: matches[0],
    description: `The closest pieced blocks of your library to this photo, beginning with ${matches[0]}.`,
    matches,
  };
}

/** A reply from outside, reduced to the fields and sizes the client expects. */
function readReply(body) {
  if (!body || typeof body !== 'object' || !Array.isArray(body.matches)) {
    throw new Error('the block matching service sent no matches');
  }
  const text = (v, max) => (typeof v === 'string' ? v.slice(0, max) : '');
  return {
    name: text(body.name, 200),
    description: text(body.description, 2000),
    matches: body.matches.filter((m) => typeof m === 'string').slice(0, MAX_NAMES).map((m) => m.slice(0, MAX_NAME_CHARS)),
  };
}

function serviceReply(url, request) {
  return askOutsideService(url, request, { what: 'block matching', timeoutMs: SERVICE_TIMEOUT_MS, read: readReply });
}

/** The handler behind the guard; `serviceUrl` is the setting, empty when no service is configured. */
async function matchBlockImage(data, { serviceUrl = process.env.BLOCK_MATCH_SERVICE_URL ?? '' } = {}) {
  const request = readRequest(data);
  if (serviceUrl.trim() === '') return localReply(request);
  return serviceReply(serviceUrl.trim(), request);
}

module.exports = { matchBlockImage, readRequest, localReply, readReply, MAX_IMAGE_CHARS, MAX_NAMES };
