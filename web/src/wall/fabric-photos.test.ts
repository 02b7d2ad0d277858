import { afterEach, describe, expect, it, vi } from 'vitest';
import { photoState, photosVersion, setPhotoLoader, subscribePhotos } from './fabric-photos';

afterEach(() => setPhotoLoader(null));

const settled = () => new Promise((r) => setTimeout(r, 0));
/** A stand-in for a decoded bitmap, told apart by the address it came from. */
const bitmap = (href: string) => ({ href }) as unknown as CanvasImageSource;

describe('fabric photos', () => {
  it('are loaded once per address, and their settling is told once for photos that settle together', async () => {
    const loads: string[] = [];
    setPhotoLoader(async (href) => {
      loads.push(href);
      if (href.endsWith('bad')) throw new Error('no picture');
      return { width: 1200, height: 900, image: bitmap(href) };
    });
    const heard = vi.fn();
    const stop = subscribePhotos(heard);
    await settled(); // the notice of the new loader itself
    heard.mockClear();
    const before = photosVersion();
    expect(photoState('data:image/jpeg;base64,a')).toEqual({ kind: 'loading' });
    expect(photoState('data:image/jpeg;base64,a')).toEqual({ kind: 'loading' });
    expect(photoState('data:image/jpeg;base64,bad')).toEqual({ kind: 'loading' });
    await settled();
    expect(loads).toEqual(['data:image/jpeg;base64,a', 'data:image/jpeg;base64,bad']);
    expect(photoState('data:image/jpeg;base64,a')).toEqual({
      kind: 'ready',
      width: 1200,
      height: 900,
      image: bitmap('data:image/jpeg;base64,a'),
    });
    expect(photoState('data:image/jpeg;base64,bad')).toEqual({ kind: 'broken' });
    expect(photosVersion()).toBeGreaterThan(before);
    // Told once for both, soon after the notice of the loader.
    await vi.waitFor(() => expect(heard).toHaveBeenCalledTimes(1), { timeout: 1000, interval: 10 });
    await new Promise((r) => setTimeout(r, 150));
    expect(heard).toHaveBeenCalledTimes(1);
    stop();
  });

  it('are unknown where the page cannot load pictures, and a picture without a size stays unknown', async () => {
    setPhotoLoader(null);
    expect(photoState('data:image/png;base64,a')).toEqual({ kind: 'unknown' });
    setPhotoLoader(async () => ({ width: 0, height: 0, image: bitmap('x') }));
    photoState('data:image/svg+xml;base64,a');
    await settled();
    expect(photoState('data:image/svg+xml;base64,a')).toEqual({ kind: 'unknown' });
  });
});
