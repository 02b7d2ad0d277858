import { describe, expect, it } from 'vitest';
import { drawnSize, inlineBytes } from './photo-decode';

describe('photo decoding', () => {
  it.each([
    [1200, 900, 512, 384],
    [900, 1200, 384, 512],
    [400, 300, 400, 300],
    [5000, 1, 512, 1],
  ])('a %s x %s photo is drawn from a %s x %s copy', (w, h, dw, dh) => {
    expect(drawnSize(w, h, 512)).toEqual({ width: dw, height: dh });
  });

  it('reads inline pictures from their own bytes and leaves other addresses alone', async () => {
    const blob = inlineBytes('data:image/png;base64,AAEC');
    expect(blob?.type).toBe('image/png');
    expect([...new Uint8Array(await (blob as Blob).arrayBuffer())]).toEqual([0, 1, 2]);
    expect(inlineBytes('https://example.com/a.png')).toBeNull();
    expect(inlineBytes('data:image/png;base64,@@@')).toBeNull();
  });
});
