// The one table of bounds and quotas (cloud/limits.json) is what the rules files and the
// functions' copy hold: `limits.mjs --check` fails when any of them is out of date.
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { expect, it } from 'vitest';
import limits from '../../cloud/limits.json';
import { DESCRIPTION_LIMIT, FABRIC_LIMIT, NAME_LIMIT, TAG_COUNT, TAG_LIMIT } from '../src/cloud/read-texts';

it('the rules files and the functions hold the table as it stands', () => {
  const script = join(__dirname, '..', '..', 'cloud', 'limits.mjs');
  expect(() => execFileSync(process.execPath, [script, '--check'], { stdio: 'pipe' })).not.toThrow();
});

it("the app's cutting takes its bounds from the same table", () => {
  const b = limits.bounds;
  expect([NAME_LIMIT, DESCRIPTION_LIMIT, TAG_LIMIT, TAG_COUNT, FABRIC_LIMIT]).toEqual([
    b.nameMax.value,
    b.descriptionMax.value,
    b.tagMax.value,
    b.tagCount.value,
    b.fabricMax.value,
  ]);
});
