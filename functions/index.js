// The callable functions of Tessaline. Each goes through the shared guard: signed-in callers
// only, a payload cap and a per-user call limit.
'use strict';

const { onCall } = require('firebase-functions/https');
const { guardCallable } = require('./guard');
const match = require('./match-block-image');
const coach = require('./coach-advice');

const MINUTE = 60_000;

exports.matchBlockImage = onCall(
  { timeoutSeconds: 120, memory: '512MiB', region: 'us-central1' },
  guardCallable((data) => match.matchBlockImage(data), {
    name: 'matchBlockImage',
    maxPayloadBytes: match.MAX_IMAGE_CHARS + 64 * 1024,
    limit: 30,
    windowMs: 10 * MINUTE,
  }),
);

exports.getCoachAdvice = onCall(
  { region: 'us-central1' },
  guardCallable((data) => coach.getCoachAdvice(data), {
    name: 'getCoachAdvice',
    maxPayloadBytes: 256 * 1024,
    limit: 20,
    windowMs: 10 * MINUTE,
  }),
);
