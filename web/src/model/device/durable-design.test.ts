import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Fabric, Wall } from '../types';
import { block, fabric, wallWith } from '../test-support';
import { setDevice } from './gateway';
import { createFakeKeyValueStorage, type FakeKeyValueStorage } from './kv-fake';
import { createFakeIndexedStore, type FakeIndexedStore } from './idb-fake';
import { createFakeDesignBackend, HEAD_PART, type CommitRequest } from './design-db';
import { forgetDurableState, onDesignConflict, otherPageCommitted } from './durable-design';
import { forgetKeyValueCopies, writeKeyValueCopies } from './durable-current';
import { readCurrentDesign, saveCurrentDesign } from './current-design';
import { MAX_VALUE_CHARS } from './design-records';
import { reportStorageProblem, subscribeStorageNotices, type StorageNotice } from './notices';

type Backend = ReturnType<typeof createFakeDesignBackend>;
let kv: FakeKeyValueStorage;
let db: FakeIndexedStore;
let designs: Backend;
let commits: CommitRequest[];

/** The page starting again on the same device: nothing of the last run is remembered. */
function restart() {
  forgetDurableState();
  forgetKeyValueCopies();
  setDevice({ kv, db, designs });
}

beforeEach(() => {
  kv = createFakeKeyValueStorage();
  db = createFakeIndexedStore();
  designs = createFakeDesignBackend();
  commits = [];
  const commit = designs.commit;
  designs.commit = (request) => {
    commits.push(structuredClone(request));
    return commit(request);
  };
  restart();
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});

afterEach(() => {
  forgetDurableState();
  forgetKeyValueCopies();
  setDevice(null);
  vi.restoreAllMocks();
});

const PHOTO = `data:image/jpeg;base64,${'/9j/'.padEnd(4000, 'A')}`;
const fabrics: Fabric[] = [fabric('f1', { color: 'red', tags: ['x'] }), { id: 'f2', name: 'Photo', imageUrl: PHOTO }];
const metas = JSON.stringify([
  { id: 'f1', name: 'f1', color: 'red', tags: ['x'] },
  { id: 'f2', name: 'Photo' },
]);
const images = { f1: fabrics[0].imageUrl, f2: PHOTO };
const small = { ...wallWith([block('b1', 0, 0), block('b2', 1, 1)], 3, 3), futureField: 'kept' } as Wall;
/** A wall whose text is longer than one key-value value: an earlier version kept its body in the database. */
const large = wallWith([block('b1', 0, 0, { templateId: 'x'.repeat(MAX_VALUE_CHARS + 10) })], 2, 2);

/** Each form a design was stored in before the durable store. */
const OLD_FORMS: [string, Wall, () => void][] = [
  [
    'scoped key-value records with images in the database',
    small,
    () => {
      kv.setItem('tessaline-wall-u1', JSON.stringify(small));
      kv.setItem('tessaline-fabrics-u1', metas);
      db.set('fabric-images', 'current-u1', images);
    },
  ],
  [
    'the unscoped records of before designs were kept per scope',
    small,
    () => {
      kv.setItem('tessaline-wall', JSON.stringify(small));
      kv.setItem('tessaline-fabrics', metas);
      db.set('fabric-images', 'current', images);
    },
  ],
  [
    'a large wall whose body is in the database',
    large,
    () => {
      db.set('fabric-images', 'large-wall-u1-1-1', JSON.stringify(large));
      kv.setItem('tessaline-wall-u1', JSON.stringify({ tessalineWallBody: 'large-wall-u1-1-1', length: 1 }));
      kv.setItem('tessaline-fabrics-u1', metas);
      db.set('fabric-images', 'current-u1', images);
    },
  ],
];

describe('designs stored before the durable store', () => {
  it.each(OLD_FORMS)(
    '%s open unchanged, then from the durable record after a restart',
    { timeout: 30_000 },
    async (_, wall, seed) => {
      seed();
      const before = new Map(kv.data);
      const first = await readCurrentDesign('u1');
      expect(first).toEqual({ kind: 'loaded', state: { wall, fabrics } });
      if (first.kind !== 'loaded') return;
      // The start feeds the loaded design back: it becomes the durable record; the old records stay.
      await saveCurrentDesign(first.state.wall, first.state.fabrics, 'u1');
      expect(designs.scopes.get('u1')?.get(HEAD_PART)).toMatchObject({ rev: 1 });
      for (const [key, value] of before) if (key.endsWith('-u1')) expect(kv.data.get(key)).toBe(value);
      restart();
      const kvReads = kv.calls.length;
      expect(await readCurrentDesign('u1')).toEqual({ kind: 'loaded', state: { wall, fabrics } });
      // Only the copy's mark is read; the large body is not.
      expect(kv.calls.slice(kvReads).map((c) => c.op)).toEqual(['get', 'get']);
    },
  );

  it('a key-value record written after the durable one (by an earlier version) is the one opened', async () => {
    await saveCurrentDesign(small, fabrics, 'u1');
    const older = wallWith([], 7, 7);
    kv.setItem('tessaline-wall-u1', JSON.stringify(older));
    kv.setItem('tessaline-fabrics-u1', metas);
    restart();
    const outcome = await readCurrentDesign('u1');
    expect(outcome.kind === 'loaded' && outcome.state.wall).toEqual(older);
  });

  it('the key-value copy written when the user rests is known to the record: a restart opens the record', async () => {
    await saveCurrentDesign(small, fabrics, 'u1');
    writeKeyValueCopies();
    await Promise.resolve();
    expect(JSON.parse(kv.data.get('tessaline-wall-u1') ?? '')).toEqual(small);
    const changed = { ...small, rows: 5 };
    await saveCurrentDesign(changed, fabrics, 'u1');
    // Killed before the next copy: the key-value records are one change behind the record.
    restart();
    const outcome = await readCurrentDesign('u1');
    expect(outcome.kind === 'loaded' && outcome.state.wall).toEqual(changed);
  });
});

describe('commits', () => {
  const big = () => {
    const blocks = [];
    for (let r = 0; r < 40; r++) for (let c = 0; c < 40; c++) blocks.push(block(`block-${r * 40 + c}`, r, c));
    return wallWith(blocks, 40, 40);
  };

  it('hold only what changed: one block, the order when blocks come and go, the fabric list when it changes', async () => {
    const w0 = big();
    await saveCurrentDesign(w0, fabrics, 'u1');
    expect(commits[0].puts.length).toBe(1600 + 4);
    const w1 = { ...w0, blocks: w0.blocks.map((b, i) => (i === 77 ? { ...b, rotation: 90 } : b)) };
    await saveCurrentDesign(w1, fabrics, 'u1');
    expect(commits[1].puts.map(([p]) => p)).toEqual(['b:block-77']);
    const w2 = { ...w1, blocks: w1.blocks.filter((_, i) => i !== 5) };
    const moreFabrics = [...fabrics, fabric('f3')];
    await saveCurrentDesign(w2, moreFabrics, 'u1');
    expect(commits[2].puts.map(([p]) => p)).toEqual(['order', 'fabrics']);
    expect(commits[2].deletes).toEqual(['b:block-5']);
    await saveCurrentDesign(w2, moreFabrics, 'u1');
    expect(commits).toHaveLength(3);
    restart();
    const outcome = await readCurrentDesign('u1');
    expect(outcome.kind === 'loaded' && outcome.state.wall).toEqual(w2);
  });

  it('keep blocks whose ids repeat, in their order', async () => {
    const twice = wallWith([block('b', 0, 0), block('b', 0, 1, { rotation: 90 }), block('c', 1, 1)], 2, 2);
    await saveCurrentDesign(twice, [], 'u1');
    await saveCurrentDesign({ ...twice, blocks: [twice.blocks[1], twice.blocks[0], twice.blocks[2]] }, [], 'u1');
    restart();
    const outcome = await readCurrentDesign('u1');
    expect(outcome.kind === 'loaded' && outcome.state.wall.blocks).toEqual([
      twice.blocks[1],
      twice.blocks[0],
      twice.blocks[2],
    ]);
  });

  it('fall back to the key-value records at once when the durable store cannot be written', async () => {
    designs.fail = new Error('no database');
    await saveCurrentDesign(small, fabrics, 'u1');
    expect(JSON.parse(kv.data.get('tessaline-wall-u1') ?? '')).toEqual(small);
  });
});

describe('another page writing the same design', () => {
  /** Another page's commit of revision 2 over the record this page loaded at revision 1. */
  async function otherPageSaves(wall: Wall) {
    await designs.commit({
      scope: 'u1',
      expectRev: 1,
      head: { rev: 2, keys: Object.keys(wall), fields: { rows: wall.rows, cols: wall.cols } },
      puts: [],
      deletes: [],
    });
  }

  it.each([
    ['heard on the channel before this page writes', true],
    ['found only when this page commits', false],
  ])('%s: this page stops writing, says so, and never replaces it', async (_, heard) => {
    const conflicts: string[] = [];
    const stop = onDesignConflict((scope) => conflicts.push(scope));
    await saveCurrentDesign(small, fabrics, 'u1');
    await otherPageSaves(small);
    if (heard) otherPageCommitted('u1', 2, 'another-page', designs);
    const stored = structuredClone(designs.scopes.get('u1'));
    const imagesBefore = structuredClone(db.get('fabric-images', 'current-u1'));
    await saveCurrentDesign({ ...small, rows: 9 }, [], 'u1');
    await saveCurrentDesign({ ...small, rows: 10 }, [], 'u1');
    writeKeyValueCopies();
    expect(designs.scopes.get('u1')).toEqual(stored);
    expect(db.get('fabric-images', 'current-u1')).toEqual(imagesBefore);
    expect(kv.data.has('tessaline-wall-u1')).toBe(false);
    expect(conflicts).toEqual(['u1']);
    stop();
  });

  it.each([
    ['heard on the channel first', true],
    ['found when this page commits', false],
  ])('the same design written back by two pages that opened it at once is no conflict (%s)', async (_, heard) => {
    const conflicts: string[] = [];
    const stop = onDesignConflict((scope) => conflicts.push(scope));
    // What the other page's first commit leaves: the design both pages opened, at revision 1.
    await saveCurrentDesign(small, fabrics, 'u1');
    const theirs = structuredClone(designs.scopes.get('u1') as Map<string, unknown>);
    designs.scopes.clear();
    restart();
    expect(await readCurrentDesign('u1')).toEqual({ kind: 'empty' });
    designs.scopes.set('u1', theirs);
    if (heard) otherPageCommitted('u1', 1, 'another-page', designs);
    await saveCurrentDesign(small, fabrics, 'u1');
    await saveCurrentDesign({ ...small, rows: 9 }, fabrics, 'u1');
    expect(conflicts).toEqual([]);
    expect(designs.scopes.get('u1')?.get(HEAD_PART)).toMatchObject({ rev: 2, fields: { rows: 9 } });
    stop();
  });

  it('a page that loads again after the conflict writes on from the newer revision', async () => {
    await saveCurrentDesign(small, fabrics, 'u1');
    await otherPageSaves(small);
    otherPageCommitted('u1', 2, 'another-page', designs);
    await readCurrentDesign('u1');
    await saveCurrentDesign({ ...small, rows: 9 }, fabrics, 'u1');
    expect(designs.scopes.get('u1')?.get(HEAD_PART)).toMatchObject({ rev: 3 });
  });
});

describe('the "could not be saved" notice', () => {
  it('goes once a later save succeeds', async () => {
    const seen: StorageNotice[] = [];
    const stop = subscribeStorageNotices((n) => seen.push(n));
    reportStorageProblem('save-failed');
    await saveCurrentDesign(small, fabrics, 'u1');
    expect(seen.map((n) => [n.kind, n.resolved ?? false])).toEqual([
      ['save-failed', false],
      ['save-failed', true],
    ]);
    stop();
  });
});
