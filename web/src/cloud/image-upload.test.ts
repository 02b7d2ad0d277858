import { beforeEach, describe, expect, it } from 'vitest';
import { createFakeGateway, type FakeGateway } from './gateway-fake';
import { storeImage } from './image-upload';

const PNG = 'iVBORw0KGgo=';
let gw: FakeGateway;
beforeEach(() => {
  gw = createFakeGateway();
});

describe('storing a fabric image', () => {
  // the fabric's address, the address the record keeps, what was uploaded ([payload, type] or null)
  it.each<[string, string, [string, string] | null]>([
    [`data:image/png;base64,${PNG}`, 'https://storage.test/p%2Ff1', [PNG, 'image/png']],
    ['data:image/jpeg;base64,/9j/4A==', 'https://storage.test/p%2Ff1', ['/9j/4A==', 'image/jpeg']],
    ['https://cdn.example/f.jpg', 'https://cdn.example/f.jpg', null],
    // A stored image whose fetch failed on load keeps its address, also the local cloud's plain one.
    ['http://127.0.0.1:9199/v0/b/bucket/o/f1', 'http://127.0.0.1:9199/v0/b/bucket/o/f1', null],
    ['', '', null],
    ['data:image/png;base64,', '', null],
    ['data:image/svg+xml,<svg onload=alert(1)>', '', null],
    ['DATA:image/png;BASE64,QQ==', '', null],
    ['blob:https://app.example/1', '', null],
    ['javascript:alert(1)', '', null],
    ['httpx://cdn.example/f.jpg', '', null],
    [' https://cdn.example/f.jpg', '', null],
  ])('%j is kept as %j', async (address, kept, uploaded) => {
    expect(await storeImage(gw, 'p/f1', address)).toBe(kept);
    expect(gw.calls).toEqual(uploaded ? [['uploadImage', 'p/f1', ...uploaded]] : []);
  });

  it('uploads with the custom metadata it is given', async () => {
    const kept = await storeImage(gw, 'shares/s1/f1', `data:image/png;base64,${PNG}`, { shareId: 's1' });
    expect(kept).toBe('https://storage.test/shares%2Fs1%2Ff1');
    expect(gw.calls).toEqual([['uploadImageWithMetadata', 'shares/s1/f1', PNG, 'image/png', { shareId: 's1' }]]);
  });

  // A project file may carry any picture that starts "data:image/": its type must not reach the
  // upload request, where it would be a header line of its own.
  it.each([
    `data:image/png\r\nX-Injected: 1;base64,${PNG}`,
    `data:image/png\u0000;base64,${PNG}`,
    `data:image/png x;base64,${PNG}`,
    `data:image;base64,${PNG}`,
  ])('refuses %j without uploading anything', async (address) => {
    await expect(storeImage(gw, 'p/f1', address)).rejects.toThrow('is not a media type');
    expect(gw.calls).toEqual([]);
  });

  it('passes a failed upload on to the caller', async () => {
    gw.failNext('uploadImage', new Error('storage/unauthorized'));
    await expect(storeImage(gw, 'p/f1', `data:image/png;base64,${PNG}`)).rejects.toThrow('storage/unauthorized');
  });
});
