#!/usr/bin/env node
// Checks the rooms of src/: who may import whom, that another room is reached only through its
// `index.ts`, that lazy tool modules are loaded only by the shell's registry, that no import cycle
// exists, that only src/host talks to the desktop host (the bridge object and the command names)
// and only src/cloud imports the cloud SDK. The benchmark pages of bench/ reach a room through its
// `index.ts` too, or through its `bench.ts`: what the room keeps to itself but a benchmark times,
// which nothing in src/ may import. Prints every violation and exits non-zero when there is one.
import { readdirSync, readFileSync, statSync, existsSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const SRC = resolve(dirname(fileURLToPath(import.meta.url)), '..', 'src');
/** A room's face for the benchmark pages only. */
const BENCH_FACE = /^[a-z]+\/bench\.ts$/;

/** Who may import whom. Nothing may import the shell; only the entry module (src/main.tsx) does. */
export const ALLOWED = {
  model: [],
  // The host room reads what the host sends by the model's rules (its data-URL module).
  host: ['model'],
  ui: [],
  catalogue: ['model', 'ui'],
  wall: ['model', 'catalogue', 'ui'],
  fabrics: ['model', 'catalogue', 'host', 'ui'],
  sewing: ['model', 'catalogue', 'wall', 'host', 'ui'],
  blocks: ['model', 'catalogue', 'wall', 'host', 'ui', 'sewing'],
  photo: ['model', 'catalogue', 'fabrics', 'cloud', 'ui'],
  coach: ['model', 'catalogue', 'fabrics', 'cloud', 'ui'],
  cloud: ['model', 'host', 'ui'],
  shell: ['model', 'host', 'ui', 'catalogue', 'wall', 'fabrics', 'sewing', 'blocks', 'photo', 'coach', 'cloud'],
};

/** The one module that may load lazy tool modules, and only through import.meta.glob. */
const TOOL_REGISTRY = 'shell/tools/registry.tsx';
/** The shell's controller layer sits under the parts that compose the page and never imports them. */
const WIRING = 'shell/wiring/';
const COMPOSERS = ['shell/App.tsx', 'shell/ToolLayer.tsx', 'shell/WallView.tsx', 'shell/tool-results.ts'];
/** A lazy tool module: a PascalCase folder directly inside a room, e.g. sewing/YardageCalculator. */
const TOOL_FOLDER = /^([a-z]+)\/([A-Z][A-Za-z0-9]*)\//;
// The registry's glob: one room's tool folder, or every room's tool folders (a star, then [A-Z]*).
const TOOL_GLOB = /^\.\.\/\.\.\/(?:[a-z]+|\*)\/(?:[A-Z][A-Za-z0-9]*|\[A-Z\]\*)\/index\.\{ts,tsx\}$/;
/**
 * Test helpers stay out of the rooms' faces, so the application bundle never loads them (the
 * jsdom helper switches React into its test mode when loaded). Tests may import them directly.
 */
const TEST_HELPER = /(^|\/)(test-support\.tsx?|[a-z-]+-fake\.ts)$/;
/**
 * Faces of their own: self-contained files of a room (they import nothing beyond themselves),
 * taken by their path where the room's whole face would weigh: in a worker, whose bundle holds
 * what its imports reach, in the host room, and in routines bundled on their own. The model's face
 * brings the store and React; its data-URL module brings nothing.
 */
const OWN_FACES = new Set(['model/data-url.ts']);

const IMPORT_RE =
  /(?:import|export)\s+(?:type\s+)?(?:[^'"]*?\sfrom\s+)?['"]([^'"]+)['"]|import\(\s*['"]([^'"]+)['"]\s*\)/g;
const GLOB_RE = /import\.meta\.glob(?:<[^>]*>)?\(\s*(\[[^\]]*\]|['"][^'"]*['"])/g;
const QUOTED_RE = /['"]([^'"]+)['"]/g;
/** Host command names ("plugin:fs|read_text_file") belong to the host room's wrappers. */
const COMMAND_RE = /['"`]plugin:/;

function walk(dir, out = []) {
  for (const name of readdirSync(dir)) {
    const p = join(dir, name);
    if (statSync(p).isDirectory()) walk(p, out);
    else if (/\.(ts|tsx)$/.test(name)) out.push(p);
  }
  return out;
}

function resolveImport(fromFile, spec) {
  const base = resolve(dirname(fromFile), spec);
  for (const cand of [base, `${base}.ts`, `${base}.tsx`, join(base, 'index.ts'), join(base, 'index.tsx')]) {
    if (existsSync(cand) && statSync(cand).isFile()) return cand;
  }
  return null;
}

const isTest = (file) => /\.test\.tsx?$/.test(file);

/** The problems of one import edge between two files of the tree (paths relative to the root, '/'-separated). */
function edgeProblems(from, to, spec) {
  const room = from.includes('/') ? from.split('/')[0] : null;
  const targetRoom = to.split('/')[0];
  const out = [];
  if (!to.includes('/')) return out; // the top of src/ holds only the entry module and type declarations
  const tool = to.match(TOOL_FOLDER);
  if (tool && !from.startsWith(`${tool[1]}/${tool[2]}/`) && from !== `${tool[1]}/bench.ts`) {
    out.push(`${from}: the lazy tool module ${tool[1]}/${tool[2]} is loaded only by ${TOOL_REGISTRY} (${spec})`);
  }
  if (from.startsWith(WIRING) && !isTest(from) && COMPOSERS.includes(to)) {
    out.push(`${from}: ${WIRING} is composed by ${to} and may not import it (${spec})`);
  }
  if (BENCH_FACE.test(to)) out.push(`${from}: ${to} is for the benchmark pages only (${spec})`);
  if (targetRoom === room) return out;
  if (room !== null) {
    const allowed = ALLOWED[room];
    if (!allowed) out.push(`${from}: unknown room "${room}"`);
    else if (!allowed.includes(targetRoom))
      out.push(`${from}: room "${room}" may not import "${targetRoom}" (${spec})`);
  }
  const face = to === `${targetRoom}/index.ts` || to === `${targetRoom}/index.tsx`;
  const helper = isTest(from) && TEST_HELPER.test(to);
  if (!face && !helper && !tool && !OWN_FACES.has(to)) {
    out.push(`${from}: import "${spec}" reaches past ${targetRoom}/index.ts`);
  }
  return out;
}

function globProblems(from, text) {
  const out = [];
  for (const m of text.matchAll(GLOB_RE)) {
    if (from !== TOOL_REGISTRY) {
      out.push(`${from}: import.meta.glob is used only by ${TOOL_REGISTRY}`);
      continue;
    }
    for (const q of m[1].matchAll(QUOTED_RE)) {
      if (!TOOL_GLOB.test(q[1]))
        out.push(`${from}: the registry loads only tool folders (../../<room>/<Tool>/index.{ts,tsx}), not ${q[1]}`);
    }
  }
  return out;
}

function findCycles(graph, rel) {
  const errors = [];
  const colour = new Map();
  const reported = new Set();
  for (const start of graph.keys()) {
    if (colour.get(start)) continue;
    const stack = [[start, 0]];
    const path = [start];
    colour.set(start, 1);
    while (stack.length) {
      const top = stack[stack.length - 1];
      const edges = graph.get(top[0]) ?? [];
      if (top[1] < edges.length) {
        const next = edges[top[1]++];
        const c = colour.get(next);
        if (c === 1) {
          const cyc = path.slice(path.indexOf(next)).map(rel);
          const key = [...cyc].sort().join('|');
          if (!reported.has(key)) {
            reported.add(key);
            errors.push(`import cycle: ${cyc.join(' -> ')} -> ${rel(next)}`);
          }
        } else if (!c && graph.has(next)) {
          colour.set(next, 1);
          path.push(next);
          stack.push([next, 0]);
        }
      } else {
        colour.set(top[0], 2);
        path.pop();
        stack.pop();
      }
    }
  }
  return errors;
}

/** The imports of the benchmark pages under `bench` into `root`: each through a room's index.ts or bench.ts. */
function benchProblems(root, bench) {
  if (!existsSync(bench)) return [];
  const errors = [];
  for (const file of walk(bench)) {
    const from = `bench/${relative(bench, file).split(sep).join('/')}`;
    for (const m of readFileSync(file, 'utf8').matchAll(IMPORT_RE)) {
      const spec = m[1] ?? m[2];
      const target = spec.startsWith('.') ? resolveImport(file, spec) : null;
      if (!target?.startsWith(root + sep)) continue;
      const to = relative(root, target).split(sep).join('/');
      const room = to.split('/')[0];
      if (!to.includes('/')) errors.push(`${from}: import "${spec}" reaches into src/ outside a room`);
      else if (!/^[a-z]+\/(index\.tsx?|bench\.ts)$/.test(to))
        errors.push(`${from}: import "${spec}" reaches past ${room}/index.ts (or ${room}/bench.ts)`);
    }
  }
  return errors;
}

/** Every problem in the tree under `root` (src/ by default) and the benchmark pages beside it, one line each. */
export function check(root = SRC, bench = join(root, '..', 'bench')) {
  const rel = (file) => relative(root, file).split(sep).join('/');
  const errors = [];
  const graph = new Map();
  for (const file of walk(root)) {
    const text = readFileSync(file, 'utf8');
    const from = rel(file);
    const inHost = from.startsWith('host/');
    const edges = [];
    if (!inHost && /__HOST_BRIDGE__/.test(text)) errors.push(`${from}: only src/host may read __HOST_BRIDGE__`);
    if (!inHost && COMMAND_RE.test(text))
      errors.push(`${from}: host command names belong in src/host (call its wrappers)`);
    errors.push(...globProblems(from, text));
    for (const m of text.matchAll(IMPORT_RE)) {
      const spec = m[1] ?? m[2];
      if (/^firebase(\/|$)/.test(spec) && !from.startsWith('cloud/'))
        errors.push(`${from}: only src/cloud may import ${spec}`);
      if (!spec.startsWith('.')) continue;
      const target = resolveImport(file, spec);
      if (!target?.startsWith(root + sep)) continue;
      errors.push(...edgeProblems(from, rel(target), spec));
      if (!isTest(file)) edges.push(target);
    }
    graph.set(file, edges);
  }
  return [...errors, ...findCycles(graph, rel), ...benchProblems(root, bench)];
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const errors = check();
  for (const e of errors) console.error(e);
  if (errors.length) {
    console.error(`import check: ${errors.length} problem(s)`);
    process.exit(1);
  }
  console.log('import check: ok');
}
