import { describe, expect, it } from 'vitest';
import { createEmptyWall, createWallStore, type Fabric, type Wall } from '../model';
import { block, wallWith } from '../model/test-support';
import type { FabricNameSuggestion } from './pixels';
import type { PreparedPhoto } from './photo-intake';
import { addFabricPhotos, addSewnBlockPhotos, baseName, skippedMessage } from './fabric-upload';

function storeWith(wall: Wall = createEmptyWall(2, 2), fabrics: Fabric[] = []) {
  const handle = createWallStore({ initial: { wall, fabrics }, isDesktopHost: () => true });
  return { handle, api: () => handle.getSnapshot().api };
}

const file = (name: string) => new File([name], name, { type: 'image/png' });

/** Photos prepared by a table keyed by file name; answers arrive in reverse order of choice. */
function preparer(table: Record<string, FabricNameSuggestion | 'unreadable'>) {
  let delay = Object.keys(table).length;
  return (blob: Blob): Promise<PreparedPhoto> => {
    const answer = table[(blob as File).name];
    const result: PreparedPhoto =
      answer === 'unreadable'
        ? { ok: false }
        : { ok: true, dataUrl: `data:image/jpeg;base64,${(blob as File).name}`, suggestion: answer };
    return new Promise((r) => setTimeout(() => r(result), delay-- * 2));
  };
}

describe('adding fabric photos', () => {
  it('adds the readable photos in the order chosen, names them and skips the unreadable one', async () => {
    const { api } = storeWith(undefined, [{ id: 'old', name: 'Navy Solid', imageUrl: '' }]);
    const progress: string[] = [];
    const outcome = await addFabricPhotos(api(), [file('a.jpg'), file('IMG_1.heic'), file('b.png'), file('c.png')], {
      prepare: preparer({
        'a.jpg': { color: 'red', name: 'Cranberry Cotton' },
        'IMG_1.heic': 'unreadable',
        'b.png': { color: 'red', name: 'Cranberry Cotton' },
        'c.png': { color: 'blue', name: 'Navy Solid' },
      }),
      onProgress: (p) => progress.push(`${p.done}/${p.total}`),
    });
    await Promise.resolve();
    expect(outcome.skipped).toEqual(['IMG_1.heic']);
    // Two of the same choice keep the bare name; one already in the design before gets its file name.
    expect(api().fabrics.map((f) => [f.name, f.color])).toEqual([
      ['Navy Solid', undefined],
      ['Cranberry Cotton', 'red'],
      ['Cranberry Cotton', 'red'],
      ['Navy Solid (c)', 'blue'],
    ]);
    expect(api().fabrics[1].imageUrl).toBe('data:image/jpeg;base64,a.jpg');
    expect(progress).toEqual(['0/4', '1/4', '2/4', '3/4', '4/4']);
  });

  it('keeps the file name until a suggestion comes', async () => {
    const { api } = storeWith();
    await addFabricPhotos(api(), [file('red.floral.jpg')], {
      prepare: async () => ({ ok: true, dataUrl: 'data:image/png;base64,AA' }),
    });
    await Promise.resolve();
    expect(api().fabrics.map((f) => f.name)).toEqual(['red.floral']);
  });
});

describe('adding sewn-block photos', () => {
  const ok = async (): Promise<PreparedPhoto> => ({ ok: true, dataUrl: 'data:image/png;base64,AA' });

  it('fills the empty cells in reading order', async () => {
    const { api } = storeWith(wallWith([block('b0', 0, 0)], 2, 2));
    const chosen: string[] = [];
    await addSewnBlockPhotos(api(), [file('one.jpg'), file('two.jpg'), file('three.jpg')], (id) => chosen.push(id), {
      prepare: ok,
    });
    await Promise.resolve();
    const placed = api().wall.blocks.filter((b) => b.id !== 'b0');
    expect(placed.map((b) => [b.row, b.col])).toEqual([
      [0, 1],
      [1, 0],
      [1, 1],
    ]);
    for (const b of placed) expect(b.fabricAssignments.map((a) => a.regionId)).toEqual(['photo']);
    expect(api().wall.customTemplates?.map((t) => t.name)).toEqual(['one', 'two', 'three']);
    expect(chosen).toEqual([]);
  });

  it('chooses the last template for placement once the wall is full, and clears the fabric', async () => {
    const { api, handle } = storeWith(wallWith([block('b0', 0, 0)], 1, 2), [{ id: 'f', name: 'F', imageUrl: '' }]);
    api().setSelectedFabricId('f');
    handle.flush();
    const chosen: string[] = [];
    await addSewnBlockPhotos(api(), [file('one.jpg'), file('two.jpg'), file('three.jpg')], (id) => chosen.push(id), {
      prepare: ok,
    });
    await Promise.resolve();
    const templates = api().wall.customTemplates ?? [];
    expect(api().wall.blocks).toHaveLength(2);
    expect(chosen).toEqual([templates[1].id, templates[2].id]);
    expect(api().selectedFabricId).toBeNull();
  });
});

describe('names and notices', () => {
  it.each([
    ['red.floral.jpg', 'red.floral'],
    ['plain', 'plain'],
    ['photo.JPEG', 'photo'],
    ['.hidden', '.hidden'],
  ])('%s gives the fabric name %s', (name, expected) => {
    expect(baseName(name)).toBe(expected);
  });

  it('names every skipped file', () => {
    expect(skippedMessage([])).toBeNull();
    expect(skippedMessage(['a.heic'])).toBe('"a.heic" could not be read as an image and was not added.');
    expect(skippedMessage(['a.heic', 'b.txt'])).toContain('"a.heic", "b.txt"');
  });
});
