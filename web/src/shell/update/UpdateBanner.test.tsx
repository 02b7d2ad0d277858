// @vitest-environment jsdom
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { act } from 'react';
import { loadUpdater } from '../../host';
import { installFakeBridge, removeFakeBridge, type FakeBridge } from '../../host/bridge-fake';
import { element, mount, unmountAll } from '../../ui/test-support';
import { UpdateBanner } from './UpdateBanner';
import { createEmptyWall, setDevice, useAutoSave } from '../../model';
import { createFakeIndexedStore } from '../../model/device/idb-fake';
import { createFakeKeyValueStorage } from '../../model/device/kv-fake';

let host: FakeBridge;
// The bindings are loaded once here, so the fake clock never waits on the module loader.
beforeAll(async () => {
  await loadUpdater();
});
beforeEach(() => {
  vi.useFakeTimers();
  host = installFakeBridge();
});
afterEach(() => {
  unmountAll();
  setDevice(null);
  removeFakeBridge();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const RELEASE = { rid: 7, version: '0.4.0', currentVersion: '0.3.6' };
const NINE_ROWS = { ...createEmptyWall(), rows: 9 };

/** A design being edited, fed to the autosave as the design store feeds it. */
function Design() {
  useAutoSave(NINE_ROWS, [], 'u1');
  return null;
}

async function passTime(ms: number) {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
}

async function click(root: HTMLElement, label: string) {
  const button = [...root.querySelectorAll('button')].find((b) => b.textContent === label);
  if (!button) throw new Error(`no button ${label}`);
  await act(async () => {
    button.click();
    await vi.advanceTimersByTimeAsync(0);
  });
}

describe('UpdateBanner', () => {
  it('checks 3 s after it is mounted and offers the release found', async () => {
    host.answer('checkUpdate', RELEASE);
    const root = await mount(<UpdateBanner desktop />);
    await passTime(2999);
    expect(host.calls).toEqual([]);
    await passTime(1);
    expect(host.names()).toEqual(['checkUpdate']);
    expect(element(root, '.update-banner').textContent).toBe('Tessaline 0.4.0 is available! Update NowLater');
  });

  it('downloads with progress, then restarts', async () => {
    host.answer('checkUpdate', RELEASE);
    host.progress('downloadAndInstall', [
      { event: 'Started', data: { contentLength: 2_000_000 } },
      { event: 'Progress', data: { chunkLength: 1_572_864 } },
      { event: 'Finished' },
    ]);
    const root = await mount(<UpdateBanner desktop />);
    await passTime(3000);
    await click(root, 'Update Now');
    expect(host.names()).toEqual(['checkUpdate', 'checkUpdate', 'downloadAndInstall', 'restart']);
    expect(host.calls[2].args).toMatchObject({ rid: 7 });
    expect(host.closedChannels).toHaveLength(1);
    expect(element(root, '.update-banner').textContent).toBe('Update installed! Restarting...');
  });

  it.each([
    ['the download', 'downloadAndInstall'],
    ['the restart', 'restart'],
  ] as const)('shows the failure of %s until dismissed', async (_name, failing) => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    host.answer('checkUpdate', RELEASE);
    host.fail(failing, 'The signature verification failed');
    const root = await mount(<UpdateBanner desktop />);
    await passTime(3000);
    await click(root, 'Update Now');
    expect(element(root, '.update-banner.update-error').textContent).toBe('Update failed. Dismiss');
    expect(error).toHaveBeenCalledWith('Update failed:', 'The signature verification failed');
    await click(root, 'Dismiss');
    expect(root.querySelector('.update-banner')).toBeNull();
  });

  it("writes a design change held for the user's pause before the program restarts", async () => {
    const kv = createFakeKeyValueStorage();
    setDevice({ kv, db: createFakeIndexedStore() });
    host.answer('checkUpdate', RELEASE);
    const write = kv.setItem.bind(kv);
    let askedBeforeWrite: unknown[] | null = null;
    kv.setItem = (key, value) => {
      if (key === 'tessaline-wall-u1') askedBeforeWrite = host.names();
      write(key, value);
    };
    const root = await mount(<UpdateBanner desktop />);
    await passTime(3000);
    // A change made a moment before the restart, with the user's pointer still down: its write is
    // still waiting when the program restarts.
    await mount(<Design />);
    window.dispatchEvent(new Event('pointerdown'));
    await passTime(100);
    expect(kv.getItem('tessaline-wall-u1')).toBeNull();
    await click(root, 'Update Now');
    window.dispatchEvent(new Event('pointerup'));
    expect(host.names()).toContain('restart');
    expect(askedBeforeWrite).not.toContain('restart');
    expect(kv.getItem('tessaline-wall-u1')).toBe(JSON.stringify(NINE_ROWS));
  });

  it('keeps a failed start-up check silent', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    host.fail('checkUpdate', 'Could not fetch a valid release JSON from the remote');
    const root = await mount(<UpdateBanner desktop />);
    await passTime(3000);
    expect(root.querySelector('.update-banner')).toBeNull();
    expect(warn).toHaveBeenCalledWith('Update check failed:', 'Could not fetch a valid release JSON from the remote');
  });

  it('goes back to idle when the second check finds nothing', async () => {
    host.answer('checkUpdate', RELEASE);
    const root = await mount(<UpdateBanner desktop />);
    await passTime(3000);
    host.answer('checkUpdate', null);
    await click(root, 'Update Now');
    expect(host.names()).toEqual(['checkUpdate', 'checkUpdate']);
    expect(root.querySelector('.update-banner')).toBeNull();
  });

  it('"Later" hides it for the rest of the run', async () => {
    host.answer('checkUpdate', RELEASE);
    const root = await mount(<UpdateBanner desktop />);
    await passTime(3000);
    await click(root, 'Later');
    await passTime(60_000);
    expect(root.querySelector('.update-banner')).toBeNull();
    expect(host.names()).toEqual(['checkUpdate']);
  });

  it('never draws or asks anything in a browser', async () => {
    const root = await mount(<UpdateBanner desktop={false} />);
    await passTime(10_000);
    expect(root.innerHTML).toBe('');
    expect(host.calls).toEqual([]);
  });

  it('cancels its check when removed first', async () => {
    await mount(<UpdateBanner desktop />);
    await passTime(1000);
    unmountAll();
    await passTime(5000);
    expect(host.calls).toEqual([]);
  });
});
