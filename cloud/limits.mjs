#!/usr/bin/env node
// The one table of bounds and quotas (limits.json), written into the rules files as constant
// functions between the markers "limits:begin" and "limits:end". `node limits.mjs` rewrites the
// blocks; `node limits.mjs --check` exits non-zero when a rules file is out of date.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const HERE = dirname(fileURLToPath(import.meta.url));
export const LIMITS = JSON.parse(readFileSync(join(HERE, 'limits.json'), 'utf8'));
export const RULE_FILES = ['firestore.rules', 'storage.rules'].map((f) => join(HERE, f));
/** The functions are deployed from their own folder, so they read a copy of the table. */
const FUNCTIONS_COPY = join(HERE, '..', 'functions', 'limits.json');

const BEGIN = '// limits:begin';
const END = '// limits:end';

/** The constant functions for one rules file, indented as the file's block is. */
export function limitsBlock(indent, withQuotas) {
  const lines = [`${BEGIN} (written by \`node limits.mjs\` from limits.json; do not edit by hand)`];
  for (const [name, { value }] of Object.entries(LIMITS.bounds)) lines.push(`function ${name}() { return ${value}; }`);
  if (withQuotas) {
    const map = (key) =>
      `{${Object.entries(LIMITS.quotas)
        .map(([kind, q]) => `'${kind}': ${q[key]}`)
        .join(', ')}}`;
    lines.push(`function quotaPerDay() { return ${map('perDay')}; }`);
    lines.push(`function quotaSpacingSeconds() { return ${map('spacingSeconds')}; }`);
  }
  lines.push(END);
  return lines.map((l) => indent + l).join('\n');
}

/** The rules text with its limits block rewritten. */
export function withLimits(text, file) {
  const start = text.indexOf(BEGIN);
  const end = text.indexOf(END);
  if (start < 0 || end < start) throw new Error(`${file} has no limits block`);
  const lineStart = text.lastIndexOf('\n', start) + 1;
  const indent = text.slice(lineStart, start);
  return (
    text.slice(0, lineStart) + limitsBlock(indent, file.endsWith('firestore.rules')) + text.slice(end + END.length)
  );
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  const check = process.argv.includes('--check');
  let stale = 0;
  const table = readFileSync(join(HERE, 'limits.json'), 'utf8');
  let copy = '';
  try {
    copy = readFileSync(FUNCTIONS_COPY, 'utf8');
  } catch {}
  if (copy !== table) {
    if (check) {
      console.error(`${FUNCTIONS_COPY} is out of date; run node cloud/limits.mjs`);
      stale++;
    } else writeFileSync(FUNCTIONS_COPY, table);
  }
  for (const file of RULE_FILES) {
    const text = readFileSync(file, 'utf8');
    const next = withLimits(text, file);
    if (next === text) continue;
    if (check) {
      console.error(`${file}: its limits block is out of date; run node cloud/limits.mjs`);
      stale++;
    } else writeFileSync(file, next);
  }
  process.exit(stale ? 1 : 0);
}
