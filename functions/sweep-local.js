#!/usr/bin/env node
// The local stack's timer for the sweep of abandoned shares: the same function as the hosted
// schedule, through the admin SDK pointed at the emulators (FIRESTORE_EMULATOR_HOST,
// FIREBASE_STORAGE_EMULATOR_HOST, GCLOUD_PROJECT). Runs at once and then every
// TESSALINE_SWEEP_MINUTES (60); `--once` runs once and prints the ids swept as JSON.
'use strict';

const { adminStore, sweepAbandonedClaims } = require('./share-sweep');

async function runOnce(store) {
  try {
    return await sweepAbandonedClaims(store);
  } catch (error) {
    console.error('sweep of abandoned shares failed:', error);
    return [];
  }
}

async function main() {
  const admin = require('firebase-admin');
  admin.initializeApp({ projectId: process.env.GCLOUD_PROJECT, storageBucket: `${process.env.GCLOUD_PROJECT}.appspot.com` });
  const store = adminStore(admin);
  if (process.argv.includes('--once')) {
    console.log(JSON.stringify(await runOnce(store)));
    process.exit(0);
  }
  const minutes = Number(process.env.TESSALINE_SWEEP_MINUTES) || 60;
  const tick = async () => {
    const swept = await runOnce(store);
    if (swept.length) console.log(`swept ${swept.length} abandoned share claim(s)`);
  };
  await tick();
  setInterval(tick, minutes * 60_000);
}

main();
