// The functions of Tessaline. Each callable goes through the shared guard: signed-in callers
// only, a payload cap and a per-user call limit. Besides them, what the rules cannot do: the
// hourly sweep of abandoned share claims and the byte check of stored images.
'use strict';

const { onCall } = require('firebase-functions/https');
const { onSchedule } = require('firebase-functions/scheduler');
const { onObjectFinalized } = require('firebase-functions/storage');
const { guardCallable } = require('./guard');
const match = require('./match-block-image');
const coach = require('./coach-advice');
const sweep = require('./share-sweep');
const storageChecks = require('./storage-checks');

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

exports.sweepAbandonedShares = onSchedule({ schedule: 'every 60 minutes', region: 'us-central1' }, async () => {
  const swept = await sweep.sweepAbandonedClaims(sweep.adminStore());
  if (swept.length) console.log(`swept ${swept.length} abandoned share claim(s)`);
});

// The hosted project's byte check. It needs the project's bucket, which a plain load (the unit
// tests) lacks; the local stack's storage stand-in refuses such uploads itself before keeping
// them, so its functions emulator runs none.
if (process.env.FIREBASE_CONFIG && process.env.FUNCTIONS_EMULATOR !== 'true') {
  exports.checkImageBytes = onObjectFinalized({ region: 'us-central1' }, async (event) => {
    const { bucket, name, contentType } = event.data;
    const admin = require('firebase-admin');
    if (!admin.apps.length) admin.initializeApp();
    const kept = await storageChecks.checkStoredImage(admin.storage().bucket(bucket).file(name), contentType);
    if (!kept) console.warn(`deleted ${name}: its bytes are not a ${contentType}`);
  });
}
