// @vitest-environment jsdom
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { element, mount, unmountAll } from '../../ui/test-support';
import { readPhotoFile } from '../photo-file';
import { PhotoMosaic } from './PhotoMosaic';

vi.mock('../photo-file', () => ({
  readPhotoFile: vi.fn(async () => ({ ok: false, message: 'This photo could not be read. Try a JPG or PNG file.' })),
}));
const read = vi.mocked(readPhotoFile);

beforeEach(() => read.mockClear());
afterEach(unmountAll);

const settle = () => act(async () => new Promise((r) => setTimeout(r, 0)));

/** A drop on the drop area carrying these files, as the web view delivers it. */
async function dropOn(root: HTMLElement, files: File[]) {
  const drop = new Event('drop', { bubbles: true, cancelable: true });
  Object.defineProperty(drop, 'dataTransfer', {
    value: { files, types: files.length ? ['Files'] : ['text/uri-list'] },
  });
  await act(async () => element(root, '[data-testid="mosaic-drop"]').dispatchEvent(drop));
  await settle();
  return drop;
}

const photo = (name = 'Quilt photo.jpg') =>
  new File([Uint8Array.from([0xff, 0xd8, 0xff])], name, { type: 'image/jpeg' });

describe('dropping a photo on the mosaic', () => {
  it('takes the photo the desktop host sent for a drop that reached the page without it', async () => {
    const kept = photo();
    const takeDroppedFile = vi.fn(async () => kept);
    const root = await mount(<PhotoMosaic onApply={vi.fn()} onClose={vi.fn()} takeDroppedFile={takeDroppedFile} />);
    const drop = await dropOn(root, []);
    expect(drop.defaultPrevented).toBe(true);
    expect(takeDroppedFile).toHaveBeenCalledTimes(1);
    expect(read).toHaveBeenCalledTimes(1);
    expect(read.mock.calls[0][0]).toBe(kept);
  });

  it('takes a dropped File as it is and asks the host for nothing', async () => {
    const takeDroppedFile = vi.fn(async () => photo('other.jpg'));
    const root = await mount(<PhotoMosaic onApply={vi.fn()} onClose={vi.fn()} takeDroppedFile={takeDroppedFile} />);
    const given = photo();
    await dropOn(root, [given]);
    expect(takeDroppedFile).not.toHaveBeenCalled();
    expect(read.mock.calls.map((c) => c[0])).toEqual([given]);
  });

  it('says so when the photo the host was reading never came', async () => {
    const lost = 'The dropped photo did not arrive. Drop it again, or click here to choose it.';
    const takeDroppedFile = vi.fn(async () => ({ lost }));
    const root = await mount(<PhotoMosaic onApply={vi.fn()} onClose={vi.fn()} takeDroppedFile={takeDroppedFile} />);
    await dropOn(root, []);
    expect(read).not.toHaveBeenCalled();
    expect(element(root, '[role="alert"]').textContent).toBe(lost);
    expect(root.querySelector('[data-testid="mosaic-drop"]')).not.toBeNull();
  });

  // No picture from the host (the drop brought none, or it came too late), the host refusing, or
  // a browser without the host: the drop area stays as it was, quietly.
  it.each([
    ['the host keeps nothing', vi.fn(async () => null)],
    ['the host refuses', vi.fn(async () => Promise.reject('Command plugin:event|listen not allowed by ACL'))],
    ['a browser', undefined],
  ])('stays as it was when %s', async (_, takeDroppedFile) => {
    const root = await mount(<PhotoMosaic onApply={vi.fn()} onClose={vi.fn()} takeDroppedFile={takeDroppedFile} />);
    await dropOn(root, []);
    expect(read).not.toHaveBeenCalled();
    expect(root.querySelector('[data-testid="mosaic-drop"]')).not.toBeNull();
    expect(root.querySelector('[role="alert"]')).toBeNull();
  });
});
