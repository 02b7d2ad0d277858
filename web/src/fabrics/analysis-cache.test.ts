import { describe, expect, it, vi } from 'vitest';
import type { FabricAnalysis } from '../model';
import { measureFabric } from './analysis-cache';

const measured: FabricAnalysis = {
  id: '',
  avgLightness: 40,
  avgSaturation: 20,
  avgHue: 10,
  isWarm: true,
  isCool: false,
  valueCategory: 'medium',
  isBusy: false,
};

describe('measureFabric', () => {
  it('measures a shared photo once and hands each fabric its own id', async () => {
    const analyze = vi.fn(async () => ({ ...measured }));
    const cache = new Map<string, FabricAnalysis>();
    const a = await measureFabric({ id: 'f1', imageUrl: 'data:image/png;base64,AA' }, analyze, cache);
    const b = await measureFabric({ id: 'f2', imageUrl: 'data:image/png;base64,AA' }, analyze, cache);
    expect(analyze).toHaveBeenCalledTimes(1);
    expect([a?.id, b?.id]).toEqual(['f1', 'f2']);
    expect(cache.get('data:image/png;base64,AA')?.id).toBe('f1');
  });

  it('keeps no entry for an unreadable photo, so the next pass tries again', async () => {
    const analyze = vi
      .fn()
      .mockResolvedValueOnce(null)
      .mockResolvedValueOnce({ ...measured });
    const cache = new Map<string, FabricAnalysis>();
    expect(await measureFabric({ id: 'f1', imageUrl: 'x' }, analyze, cache)).toBeNull();
    expect(cache.size).toBe(0);
    expect((await measureFabric({ id: 'f1', imageUrl: 'x' }, analyze, cache))?.avgLightness).toBe(40);
    expect(analyze).toHaveBeenCalledTimes(2);
  });
});
