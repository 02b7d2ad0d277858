import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { installFakeBridge, removeFakeBridge, type FakeBridge } from './bridge-fake';
import { takeDroppedFile } from './dialogs';

const PHOTO = Uint8Array.from([0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 0x4a, 0x46, 0x49, 0x46, 0, 0x80, 0xff]);
const base64 = (bytes: Uint8Array) => btoa(String.fromCharCode(...bytes));

let host: FakeBridge;
beforeEach(() => {
  host = installFakeBridge();
});
afterEach(removeFakeBridge);

describe('takeDroppedFile', () => {
  it('turns the photo the host kept from the drop into a File with its own name, type and bytes', async () => {
    host.answer('takeDroppedFile', { name: 'Quilt photo.jpg', type: 'image/jpeg', data: base64(PHOTO) });
    const file = await takeDroppedFile();
    expect(host.names()).toEqual(['takeDroppedFile']);
    expect(host.calls[0].command).toBe('plugin:dialog|take_dropped_file');
    expect(file).toBeInstanceOf(File);
    expect(file?.name).toBe('Quilt photo.jpg');
    expect(file?.type).toBe('image/jpeg');
    expect(new Uint8Array(await (file as File).arrayBuffer())).toEqual(PHOTO);
  });

  // The host is outside the page: whatever else it answers gives no file.
  it.each([
    ['nothing dropped', null],
    ['a list', [1, 2]],
    ['a path', '/home/u/Pictures/quilt.jpg'],
    ['no bytes', { name: 'a.jpg', type: 'image/jpeg' }],
    ['bytes that are not base64', { name: 'a.jpg', type: 'image/jpeg', data: '%%%' }],
    ['a type that is no picture', { name: 'a.html', type: 'text/html', data: base64(PHOTO) }],
    ['a name that is not text', { name: 7, type: 'image/png', data: base64(PHOTO) }],
  ])('gives no file for %s', async (_, reply) => {
    host.answer('takeDroppedFile', reply);
    await expect(takeDroppedFile()).resolves.toBeNull();
  });

  it('rejects with the host reason when the call is refused', async () => {
    host.fail('takeDroppedFile', 'Command plugin:dialog|take_dropped_file not allowed by ACL');
    await expect(takeDroppedFile()).rejects.toBe('Command plugin:dialog|take_dropped_file not allowed by ACL');
  });
});
