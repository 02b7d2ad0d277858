import { describe, expect, it } from 'vitest';
import type { FabricAnalysis } from '../model';
import { measureFabric } from '../fabrics';
import { measuringPass } from './measuring';
import { fabric, measured } from './test-support';

/** A loader whose photos resolve only when the test says so, in any order. */
function fakeLoader() {
  const pending = new Map<string, (a: FabricAnalysis | null) => void>();
  const calls: string[] = [];
  const analyze = (url: string) =>
    new Promise<FabricAnalysis | null>((resolve) => {
      calls.push(url);
      pending.set(url, resolve);
    });
  const settle = async (url: string, a: FabricAnalysis | null) => {
    pending.get(url)?.(a);
    await new Promise((r) => setTimeout(r, 0));
  };
  return { analyze, settle, calls };
}

describe('measuringPass', () => {
  it('measures one photo at a time, shares the cache, and leaves unreadable photos out', async () => {
    const loader = fakeLoader();
    const cache = new Map<string, FabricAnalysis>();
    const twin = { ...fabric('b'), imageUrl: fabric('a').imageUrl };
    const list = [fabric('a'), twin, fabric('c'), { ...fabric('d'), imageUrl: 'javascript:alert(1)' }];
    const pass = measuringPass(
      list,
      (f) => measureFabric(f, loader.analyze, cache),
      () => true,
    );
    await new Promise((r) => setTimeout(r, 0));
    expect(loader.calls).toHaveLength(1);
    await loader.settle(list[0].imageUrl, measured('', { avgLightness: 20 }));
    expect(loader.calls).toEqual([list[0].imageUrl, list[2].imageUrl]);
    await loader.settle(list[2].imageUrl, null);
    const map = await pass;
    expect([...(map?.keys() ?? [])]).toEqual(['a', 'b']);
    expect(map?.get('b')).toMatchObject({ id: 'b', avgLightness: 20 });
    expect(loader.calls).not.toContain('javascript:alert(1)');
  });

  it('an overtaken pass publishes nothing, even when its photo arrives after the newer one', async () => {
    const loader = fakeLoader();
    const cache = new Map<string, FabricAnalysis>();
    const published: string[][] = [];
    let generation = 0;
    const run = (list: ReturnType<typeof fabric>[]) => {
      const mine = ++generation;
      return measuringPass(
        list,
        (f) => measureFabric(f, loader.analyze, cache),
        () => generation === mine,
      ).then((m) => m && published.push([...m.keys()]));
    };
    const first = run([fabric('old')]);
    const second = run([fabric('new')]);
    await loader.settle(fabric('new').imageUrl, measured(''));
    await loader.settle(fabric('old').imageUrl, measured(''));
    await Promise.all([first, second]);
    expect(published).toEqual([['new']]);
    // The late photo of the old pass still went into the cache for the next pass.
    expect(cache.has(fabric('old').imageUrl)).toBe(true);
  });
});
