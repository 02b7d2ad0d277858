// Runs firebase-tools' auth, storage and functions emulators in this Node process, with the storage rules
// runtime (a Java program that cannot be fetched here) replaced by storage-rules.cjs.
// Usage: node emulators.cjs <firebase.json> <project id>
'use strict';

const path = require('node:path');
const tools = path.join(__dirname, '..', 'node_modules', 'firebase-tools', 'lib');
const { StorageRulesRuntime } = require(path.join(tools, 'emulator', 'storage', 'rules', 'runtime.js'));
const downloadable = require(path.join(tools, 'emulator', 'downloadableEmulators.js'));
const { StorageLayer } = require(path.join(tools, 'emulator', 'storage', 'files.js'));
const { ForbiddenError } = require(path.join(tools, 'emulator', 'storage', 'errors.js'));
const { bytesMatchType, ruleset, SIGNATURE_BYTES } = require('./storage-rules.cjs');

// With the Java runtime gone, the storage emulator needs no Java, so the launcher's Java 21 test
// must not refuse it.
const requiresJava = downloadable.requiresJava;
downloadable.requiresJava = (emulator) => emulator !== 'storage' && requiresJava(emulator);

StorageRulesRuntime.prototype.start = async function start() {
  this._alive = true;
};
StorageRulesRuntime.prototype.stop = async function stop() {
  this._alive = false;
};
StorageRulesRuntime.prototype.loadRuleset = async function loadRuleset() {
  return { issues: { errors: [], warnings: [], all: [], exist: () => false }, ruleset: ruleset() };
};

// Rules see only the stated content type, so the bytes are checked here, where an upload is about
// to be stored: an object whose first bytes are not an image of its type is never kept (HTML
// labelled image/png would otherwise be served to anyone as a share image).
const uploadObject = StorageLayer.prototype.uploadObject;
StorageLayer.prototype.uploadObject = async function checkedUpload(upload) {
  const head = this._persistence.readBytes(upload.path, Math.min(upload.size, SIGNATURE_BYTES));
  if (!bytesMatchType(head, upload.metadata?.contentType)) {
    this._persistence.deleteFile(upload.path);
    throw new ForbiddenError();
  }
  return uploadObject.call(this, upload);
};

const [config, project] = process.argv.slice(2);
// The storage rules read session members from the document database, which runs on the stack's
// first port, two below storage (the layout of stack.mjs).
const storagePort = JSON.parse(require('node:fs').readFileSync(config, 'utf8')).emulators.storage.port;
process.env.TESSALINE_FIRESTORE_PORT = String(storagePort - 2);
process.argv = [
  process.argv[0],
  'firebase',
  'emulators:start',
  '--only',
  'auth,storage,functions',
  '--project',
  project,
  '--config',
  config,
];
require(path.join(tools, 'bin', 'firebase.js'));
