import { describe, expect, it, vi } from 'vitest';
import { manageOfflineWorker, type WorkerContainer, type WorkerPage } from './offline-worker';

function page(container: Partial<WorkerContainer> | undefined): WorkerPage & { load(): void } {
  let pending: (() => void) | undefined;
  return {
    container: container as WorkerContainer | undefined,
    afterLoad: (then) => {
      pending = then;
    },
    load: () => pending?.(),
  };
}

describe('manageOfflineWorker', () => {
  it('registers /sw.js in a browser, only once the page has loaded', async () => {
    const register = vi.fn(async () => ({}));
    const p = page({ register, getRegistrations: vi.fn() });
    await manageOfflineWorker(false, p);
    expect(register).not.toHaveBeenCalled();
    p.load();
    expect(register).toHaveBeenCalledWith('/sw.js');
  });

  it('removes every registration in the desktop host and registers none', async () => {
    const unregister = [vi.fn(async () => true), vi.fn(async () => Promise.reject(new Error('gone')))];
    const register = vi.fn();
    const p = page({ register, getRegistrations: async () => unregister.map((u) => ({ unregister: u })) });
    await manageOfflineWorker(true, p);
    p.load();
    expect(unregister.map((u) => u.mock.calls.length)).toEqual([1, 1]);
    expect(register).not.toHaveBeenCalled();
  });

  it.each([
    ['no worker support', undefined],
    ['a failing registrations list', { getRegistrations: async () => Promise.reject(new Error('SecurityError')) }],
  ])('tolerates %s in the desktop host', async (_name, container) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    await expect(manageOfflineWorker(true, page(container))).resolves.toBeUndefined();
    warn.mockRestore();
  });
});
