// The import check against tiny source trees, one rule at a time.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
// @ts-expect-error: a plain script without type declarations
import { check } from './check-imports.mjs';

type Tree = Record<string, string>;

const FACES: Tree = {
  'model/index.ts': 'export const m = 1;',
  'model/types.ts': 'export type T = 1;',
  'ui/index.ts': 'export const u = 1;',
  'ui/test-support.tsx': 'export const mount = 1;',
  'host/index.ts': 'export const h = 1;',
  'host/bridge-fake.ts': 'export const fake = 1;',
  'wall/index.ts': 'export const w = 1;',
  'sewing/index.ts': 'export const s = 1;',
  'sewing/YardageCalculator/index.tsx':
    "import { m } from '../../model';\nimport { s } from '../yardage';\nexport default m;",
  'sewing/yardage.ts': 'export const s = 1;',
  'shell/index.ts': 'export const App = 1;',
};

let root: string | undefined;
afterEach(() => {
  if (root) rmSync(root, { recursive: true, force: true });
});

/** Paths under src/, or under bench/ (the benchmark pages beside it) when they start with "bench/". */
function checkTree(files: Tree): string[] {
  root = mkdtempSync(join(tmpdir(), 'rooms-'));
  for (const [path, text] of Object.entries({ ...FACES, ...files })) {
    const file = join(root, path.startsWith('bench/') ? path : join('src', path));
    mkdirSync(dirname(file), { recursive: true });
    writeFileSync(file, text);
  }
  return check(join(root, 'src'));
}

describe('the import check refuses', () => {
  it.each<[string, Tree, string]>([
    [
      'an import the room table does not allow',
      { 'model/a.ts': "import { w } from '../wall';" },
      'model/a.ts: room "model" may not import "wall"',
    ],
    [
      'any import of the shell',
      { 'wall/a.ts': "import { App } from '../shell';" },
      'room "wall" may not import "shell"',
    ],
    [
      "an import past another room's index.ts",
      { 'sewing/a.ts': "import type { T } from '../model/types';" },
      'sewing/a.ts: import "../model/types" reaches past model/index.ts',
    ],
    [
      'a benchmark page reaching past a face',
      { 'bench/x/main.ts': "import type { T } from '../../src/model/types';" },
      'bench/x/main.ts: import "../../src/model/types" reaches past model/index.ts (or model/bench.ts)',
    ],
    [
      "a room importing a benchmark page's face",
      { 'model/bench.ts': 'export const b = 1;', 'wall/a.ts': "import { b } from '../model/bench';" },
      'wall/a.ts: model/bench.ts is for the benchmark pages only (../model/bench)',
    ],
    [
      "the host room reaching past the model's faces",
      { 'host/a.ts': "import type { T } from '../model/types';" },
      'host/a.ts: import "../model/types" reaches past model/index.ts',
    ],
    [
      'the entry module reaching past a face',
      { 'main.tsx': "import { s } from './sewing/yardage';" },
      'main.tsx: import "./sewing/yardage" reaches past sewing/index.ts',
    ],
    [
      'a test reaching past a face for anything but a test helper',
      { 'wall/a.test.ts': "import type { T } from '../model/types';" },
      'reaches past model/index.ts',
    ],
    [
      'a room that is not in the table',
      { 'attic/a.ts': "import { m } from '../model';" },
      'attic/a.ts: unknown room "attic"',
    ],
    [
      'an import cycle',
      {
        'model/a.ts': "import { b } from './b';\nexport const a = b;",
        'model/b.ts': "import { a } from './a';\nexport const b = a;",
      },
      'import cycle: model/a.ts -> model/b.ts -> model/a.ts',
    ],
    [
      'the bridge object read outside src/host',
      { 'sewing/a.ts': 'export const b = window.__HOST_BRIDGE__;' },
      'sewing/a.ts: only src/host may read __HOST_BRIDGE__',
    ],
    [
      'a host command name outside src/host',
      { 'sewing/a.test.ts': "export const c = 'plugin:fs|read_text_file';" },
      'sewing/a.test.ts: host command names belong in src/host',
    ],
    [
      'the cloud SDK outside src/cloud',
      { 'model/a.ts': "import { initializeApp } from 'firebase/app';" },
      'model/a.ts: only src/cloud may import firebase/app',
    ],
    [
      'a lazy tool module imported directly',
      { 'shell/a.ts': "import Y from '../sewing/YardageCalculator';" },
      'shell/a.ts: the lazy tool module sewing/YardageCalculator is loaded only by shell/tools/registry.tsx',
    ],
    [
      'a lazy tool module imported by its own room',
      { 'sewing/b.ts': "export const load = () => import('./YardageCalculator');" },
      'the lazy tool module sewing/YardageCalculator',
    ],
    [
      'import.meta.glob outside the registry',
      { 'shell/a.ts': "export const f = import.meta.glob(['../../sewing/YardageCalculator/index.{ts,tsx}']);" },
      'shell/a.ts: import.meta.glob is used only by shell/tools/registry.tsx',
    ],
    [
      "the shell's wiring importing what composes the page",
      {
        'shell/App.tsx': 'export const App = 1;',
        'shell/wiring/a.ts': "import { App } from '../App';\nexport const a = App;",
      },
      'shell/wiring/a.ts: shell/wiring/ is composed by shell/App.tsx and may not import it',
    ],
    [
      'a registry glob that is not a tool folder',
      { 'shell/tools/registry.tsx': "export const f = import.meta.glob(['../../sewing/*.ts']);" },
      'not ../../sewing/*.ts',
    ],
  ])('%s', (_name, tree, problem) => {
    const errors = checkTree(tree);
    expect(
      errors.some((e) => e.includes(problem)),
      errors.join('\n'),
    ).toBe(true);
  });
});

describe('the import check allows', () => {
  it.each<[string, Tree]>([
    [
      'a room through its face, by folder or by index',
      {
        'sewing/a.ts': "import { m } from '../model';\nimport { u } from '../ui/index';\nimport { h } from '../host';",
      },
    ],
    ['a nested file through a face', { 'sewing/deep/a.ts': "import type { m } from '../../model';" }],
    ["the host room through the model's face", { 'host/a.ts': "import { m } from '../model';" }],
    [
      "the model's data-URL module by its path, a face of its own",
      {
        'host/a.ts': "import { d } from '../model/data-url';",
        'fabrics/photo-worker.ts': "import { d } from '../model/data-url';",
        'model/data-url.ts': 'export const d = 1;',
      },
    ],
    ['any file of the same room', { 'sewing/a.ts': "import { s } from './yardage';" }],
    [
      'the entry module through the faces',
      { 'main.tsx': "import { App } from './shell';\nimport { m } from './model';" },
    ],
    [
      "tests importing another room's test helpers",
      {
        'sewing/a.test.ts': "import { fake } from '../host/bridge-fake';",
        'wall/b.test.tsx': "import { mount } from '../ui/test-support';",
      },
    ],
    [
      'the registry globbing tool folders',
      {
        'shell/tools/registry.tsx':
          "export const f = import.meta.glob<object>([\n  '../../sewing/YardageCalculator/index.{ts,tsx}',\n  '../../blocks/BlockStudio/index.{ts,tsx}',\n]);",
      },
    ],
    [
      'src/host reading the bridge and naming commands',
      {
        'host/bridge.ts':
          "export const b = () => window.__HOST_BRIDGE__;\nexport const c = 'plugin:fs|read_text_file';",
      },
    ],
    [
      "benchmark pages through the faces and a room's benchmark face, which may load its tool modules",
      {
        'sewing/bench.ts': "export { default as Yardage } from './YardageCalculator';",
        'bench/x/main.ts': "import { m } from '../../src/model';\nimport { Yardage } from '../../src/sewing/bench';",
      },
    ],
    ['src/cloud importing the cloud SDK', { 'cloud/index.ts': "export { initializeApp } from 'firebase/app';" }],
    [
      'the entry module and declarations at the top of src/',
      { 'main.tsx': "import './env';\nimport { App } from './shell';", 'env.ts': 'export {};' },
    ],
    [
      'imports that only a test makes in a circle',
      { 'model/a.ts': 'export const a = 1;', 'model/a.test.ts': "import { a } from './a';" },
    ],
  ])('%s', (_name, tree) => {
    expect(checkTree(tree)).toEqual([]);
  });
});
