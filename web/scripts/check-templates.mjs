#!/usr/bin/env node
// Prints the problems of block templates against the catalogue's rules and table.
//   node scripts/check-templates.mjs                 every built-in and seasonal template
//   node scripts/check-templates.mjs ohio-star pinwheel
// Exits non-zero when a checked template has a problem.
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runnerImport } from 'vite';

const WEB = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const { module } = await runnerImport(resolve(WEB, 'src/catalogue/checks/catalogue-check.ts'), {
  configFile: false,
  root: WEB,
  logLevel: 'silent',
});

const ids = process.argv.slice(2);
const results = module.catalogueProblems(ids);
let failing = 0;
for (const [id, problems] of results) {
  if (problems.length === 0) {
    console.log(`ok    ${id}`);
    continue;
  }
  failing++;
  console.log(`FAIL  ${id}`);
  for (const p of problems) console.log(`        ${p}`);
}
console.log(`${results.size - failing} of ${results.size} templates pass`);
process.exit(failing ? 1 : 0);
