import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeBridge } from './bridge-fake';

const PHOTO = Uint8Array.from([0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 0x4a, 0x46, 0x49, 0x46, 0, 0x80, 0xff]);
const base64 = (bytes: Uint8Array) => btoa(String.fromCharCode(...bytes));
const photo = (name = 'Quilt photo.jpg', type = 'image/jpeg', data = base64(PHOTO)) => ({
  event: 'dropped-photo',
  id: 1,
  payload: { name, type, data },
});

let host: FakeBridge;
let drops: typeof import('./drops');

// Each test starts with a fresh page: the listener is started once per page.
beforeEach(async () => {
  vi.useFakeTimers();
  vi.resetModules();
  const fake = await import('./bridge-fake');
  host = fake.installFakeBridge();
  drops = await import('./drops');
  drops.listenForDroppedPhotos();
});
afterEach(() => {
  vi.useRealTimers();
});

/** Takes the dropped file while the clock runs on by `ms`. */
async function takeAfter(ms: number, waitMs?: number) {
  const taken = drops.takeDroppedFile(waitMs);
  await vi.advanceTimersByTimeAsync(ms);
  return taken;
}

describe('a photo dropped from another program', () => {
  it('is listened for once, on the dropped-photo event with a channel', () => {
    drops.listenForDroppedPhotos();
    void drops.takeDroppedFile();
    expect(host.names()).toEqual(['listen']);
    const args = host.calls[0].args as Record<string, unknown>;
    expect(host.calls[0].command).toBe('plugin:event|listen');
    expect(args.event).toBe('dropped-photo');
    expect(args.handler).toBeInstanceOf(host.Channel as new () => unknown);
  });

  it('that came before the drop asks for it is taken as a File with its name, type and bytes, once', async () => {
    host.send('listen', photo());
    await vi.advanceTimersByTimeAsync(9_000);
    const file = (await takeAfter(0)) as File;
    expect(file).toBeInstanceOf(File);
    expect(file.name).toBe('Quilt photo.jpg');
    expect(file.type).toBe('image/jpeg');
    expect(new Uint8Array(await file.arrayBuffer())).toEqual(PHOTO);
    // Taken already: a second drop waits for a picture of its own and gets none.
    await expect(takeAfter(3_000)).resolves.toBeNull();
  });

  it('that comes while the drop waits for it is handed over; one that comes too late is not', async () => {
    const taken = drops.takeDroppedFile();
    await vi.advanceTimersByTimeAsync(2_000);
    host.send('listen', photo('swatch.png', 'image/png'));
    await expect(taken).resolves.toMatchObject({ name: 'swatch.png', type: 'image/png' });

    const missed = takeAfter(3_000, 1_000);
    await expect(missed).resolves.toBeNull();
    host.send('listen', photo('later.jpg'));
    // Held for the next drop, but only for 10 s.
    await vi.advanceTimersByTimeAsync(10_001);
    await expect(takeAfter(3_000)).resolves.toBeNull();
  });

  it('replaces the picture an earlier drop left', async () => {
    host.send('listen', photo('first.jpg'));
    host.send('listen', photo('second.jpg'));
    await expect(takeAfter(0)).resolves.toMatchObject({ name: 'second.jpg' });
    await expect(takeAfter(3_000)).resolves.toBeNull();
  });

  const status = (value: string) => ({ event: 'dropped-photo', id: 1, payload: { status: value } });

  it('is waited for while the host says it is reading it, as a large photo on a busy machine', async () => {
    const taken = drops.takeDroppedFile();
    await vi.advanceTimersByTimeAsync(1_000);
    host.send('listen', status('reading'));
    await vi.advanceTimersByTimeAsync(45_000);
    host.send('listen', photo('24 MiB quilt.jpg'));
    await expect(taken).resolves.toMatchObject({ name: '24 MiB quilt.jpg' });
  });

  it('is waited for when the host said it was reading before the drop asked', async () => {
    host.send('listen', status('reading'));
    await vi.advanceTimersByTimeAsync(500);
    const taken = drops.takeDroppedFile();
    await vi.advanceTimersByTimeAsync(20_000);
    host.send('listen', photo('late.jpg'));
    await expect(taken).resolves.toMatchObject({ name: 'late.jpg' });
  });

  it('that the host was reading but never sent is reported lost, once', async () => {
    const taken = drops.takeDroppedFile();
    host.send('listen', status('reading'));
    await vi.advanceTimersByTimeAsync(drops.DROPPED_PHOTO_READING_MS - 1);
    let settled = false;
    void taken.then(() => {
      settled = true;
    });
    await vi.advanceTimersByTimeAsync(0);
    expect(settled).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    await expect(taken).resolves.toEqual({ lost: drops.DROPPED_PHOTO_LOST });
    // The next drop is an ordinary one again.
    await expect(takeAfter(3_000)).resolves.toBeNull();
  });

  it('is none when the host says the dropped file is no picture', async () => {
    const taken = drops.takeDroppedFile();
    host.send('listen', status('reading'));
    await vi.advanceTimersByTimeAsync(5_000);
    host.send('listen', status('none'));
    await expect(taken).resolves.toBeNull();
  });

  // The host is outside the page: whatever else comes on the channel gives no file.
  const big = 'A'.repeat(((25 * 1024 * 1024) / 3 + 4) * 4);
  it.each([
    ['nothing', null],
    ['a list', [1, 2]],
    ['another event', { ...photo(), event: 'quilt/saved' }],
    ['no payload', { event: 'dropped-photo', id: 1 }],
    ['a path for a payload', { event: 'dropped-photo', id: 1, payload: '/home/u/Pictures/quilt.jpg' }],
    ['no bytes', { event: 'dropped-photo', id: 1, payload: { name: 'a.jpg', type: 'image/jpeg' } }],
    ['bytes that are not base64', photo('a.jpg', 'image/jpeg', '%%%%')],
    ['base64 cut short', photo('a.jpg', 'image/jpeg', base64(PHOTO).slice(0, -1))],
    ['no bytes at all', photo('a.jpg', 'image/jpeg', '')],
    ['more bytes than the host ever reads', photo('a.jpg', 'image/jpeg', big)],
    ['a type that is no picture', photo('a.html', 'text/html')],
    [
      'a name that is not text',
      { event: 'dropped-photo', id: 1, payload: { name: 7, type: 'image/png', data: 'AA==' } },
    ],
    ['an empty name', photo('')],
    ['a name with a folder', photo('/home/u/Pictures/quilt.jpg')],
    ['a status of another kind', status('done')],
  ])('gives no file for %s', async (_, message) => {
    host.send('listen', message);
    await expect(takeAfter(3_000)).resolves.toBeNull();
  });

  it('gives no file when the host refuses to listen', async () => {
    vi.resetModules();
    const fake = await import('./bridge-fake');
    host = fake.installFakeBridge();
    host.fail('listen', 'Command plugin:event|listen not allowed by ACL');
    drops = await import('./drops');
    await expect(takeAfter(3_000)).resolves.toBeNull();
    expect(host.closedChannels).toHaveLength(1);
  });

  it('gives no file outside the desktop host and asks nothing', async () => {
    const asked = host.calls.length;
    vi.resetModules();
    drops = await import('./drops');
    await expect(drops.takeDroppedFile()).resolves.toBeNull();
    expect(host.calls).toHaveLength(asked);
  });
});
