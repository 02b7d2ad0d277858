import { describe, expect, it } from 'vitest';
import { createPaletteRuns, PHOTO_UNREADABLE, type PaletteServices, type PaletteState } from './palette-runs';
import { fabric } from './test-support';

type RGB = [number, number, number];

/** Average colours that arrive only when the test settles them, in any order. */
function fakeImages(colours: Record<string, RGB | 'fail'>) {
  const waiting = new Map<string, (() => void)[]>();
  const calls: string[] = [];
  const services: PaletteServices & { logged: unknown[][] } = {
    logged: [],
    average: (address) =>
      new Promise((resolve, reject) => {
        calls.push(address);
        const id = address.split(',')[1];
        const answer = () =>
          colours[id] === 'fail' ? reject(new Error('Failed to load image')) : resolve(colours[id] as RGB);
        waiting.set(id, [...(waiting.get(id) ?? []), answer]);
      }),
    photoPixels: async (file) => {
      const text = await file.text();
      if (text === 'bad') throw new Error('Failed to load image');
      return new Uint8ClampedArray(Array.from({ length: 10 }, () => [255, 0, 0, 255]).flat());
    },
    log: (...a) => services.logged.push(a),
  };
  const settle = async (...ids: string[]) => {
    for (const id of ids) for (const answer of waiting.get(id)?.splice(0) ?? []) answer();
    for (let i = 0; i < 5; i++) await new Promise((r) => setTimeout(r, 0));
  };
  return { services, settle, calls };
}

const fabrics = ['red', 'cyan', 'grey', 'blue'].map((id) => fabric(id));
const colours: Record<string, RGB | 'fail'> = {
  red: [255, 0, 0],
  cyan: [0, 255, 255],
  grey: [128, 128, 128],
  blue: [0, 0, 255],
};

describe('palette runs', () => {
  it('From Fabric: relations at once, then five groups at 20 degrees where greys never match', async () => {
    const images = fakeImages(colours);
    const states: PaletteState[] = [];
    const runs = createPaletteRuns(images.services, (s) => states.push(s));
    const done = runs.selectFabric('grey', fabrics);
    expect(runs.state).toMatchObject({ selectedId: 'grey', analyzing: true });
    await images.settle('grey');
    expect(runs.state.relations.map((c) => c.hex)).toEqual([
      '#808080',
      '#808080',
      '#808080',
      '#808080',
      '#808080',
      '#808080',
    ]);
    await images.settle('red', 'cyan', 'blue');
    await done;
    // Grey's relations turn from hue 0; grey itself (hue 0, no saturation) matches none of them.
    const names = runs.state.fabricGroups.map((g) => [g.color.label, g.matches.map((m) => m.fabric.id)]);
    expect(names).toEqual([
      ['Complementary', ['cyan']],
      ['Analogous -', []],
      ['Analogous +', []],
      ['Triadic -', ['blue']],
      ['Triadic +', []],
    ]);
    expect(runs.state.analyzing).toBe(false);
  });

  it('only the newest fabric run publishes, even when the older one finishes last', async () => {
    const images = fakeImages(colours);
    const runs = createPaletteRuns(images.services, () => {});
    const first = runs.selectFabric('red', fabrics);
    const second = runs.selectFabric('blue', fabrics);
    await images.settle('blue');
    await images.settle('cyan', 'grey', 'red');
    await second;
    expect(runs.state.analyzing).toBe(false);
    // The older run finishes last.
    await images.settle('cyan', 'grey');
    await first;
    expect(runs.state.selectedId).toBe('blue');
    expect(runs.state.relations[0].hex).toBe('#0000ff');
    expect(runs.state.fabricGroups[0].color.label).toBe('Complementary');
    expect(runs.state.fabricGroups[0].color.hue).toBe(60);
    expect(runs.state.analyzing).toBe(false);
  });

  it('a fabric whose photo fails shows no relations and logs; a candidate that fails never matches', async () => {
    const images = fakeImages({ ...colours, red: 'fail' });
    const runs = createPaletteRuns(images.services, () => {});
    const run = runs.selectFabric('red', fabrics);
    await images.settle('red');
    await run;
    expect(runs.state).toMatchObject({ relations: [], fabricGroups: [], analyzing: false });
    expect(images.services.logged[0][0]).toBe('Color analysis failed:');
    expect(runs.selectFabric('missing', fabrics)).resolves.toBeUndefined();
  });

  it('From Photo: palette, groups at 25 degrees, and a short note for an unreadable file; tabs keep their results', async () => {
    const images = fakeImages(colours);
    const runs = createPaletteRuns(images.services, () => {});
    runs.setTab('photo');
    const run = runs.choosePhoto(new Blob(['ok']), fabrics);
    await images.settle();
    await images.settle('red', 'cyan', 'grey', 'blue');
    await run;
    expect(runs.state.photoPalette.map((c) => c.hex)).toEqual(['#ff0000']);
    expect(runs.state.photoGroups[0].matches.map((m) => m.fabric.id)).toEqual(['red']);
    expect(images.calls).toHaveLength(4);
    expect(images.calls.filter((c) => c.endsWith(',grey'))).toHaveLength(1);
    await runs.choosePhoto(new Blob(['bad']), fabrics);
    expect(runs.state).toMatchObject({
      photoPalette: [],
      photoGroups: [],
      photoError: PHOTO_UNREADABLE,
      extracting: false,
    });
    expect(images.services.logged[0][0]).toBe('Photo analysis failed:');
    expect(runs.state.tab).toBe('photo');
  });
});
