import { afterEach, describe, expect, it } from 'vitest';
import { bytesToText, invoke, isDesktopHost, setHostBridge } from './bridge';

const g = globalThis as unknown as { window?: { __HOST_BRIDGE__?: unknown } };

describe('host bridge gateway', () => {
  afterEach(() => {
    delete g.window;
  });

  it('tells the desktop host by the bridge object alone', () => {
    expect(isDesktopHost()).toBe(false);
    g.window = {};
    expect(isDesktopHost()).toBe(false);
    g.window = { __HOST_BRIDGE__: { invoke: async () => null } };
    expect(isDesktopHost()).toBe(true);
  });

  it('passes calls through and rejects outside the host', async () => {
    await expect(invoke('plugin:dialog|save')).rejects.toThrow();
    g.window = { __HOST_BRIDGE__: { invoke: async (c: string, a: unknown) => ({ c, a }) } };
    await expect(invoke('plugin:dialog|save', { x: 1 })).resolves.toEqual({ c: 'plugin:dialog|save', a: { x: 1 } });
  });

  it('answers through a bridge put in its place until that is taken away', async () => {
    setHostBridge({ invoke: async (c) => `fake ${c}` });
    expect(isDesktopHost()).toBe(true);
    await expect(invoke('plugin:dialog|open')).resolves.toBe('fake plugin:dialog|open');
    setHostBridge(null);
    expect(isDesktopHost()).toBe(false);
  });
});

describe('bytesToText', () => {
  it.each([
    ['a typed array', new TextEncoder().encode('Quilt ✂')],
    ['an array buffer', new TextEncoder().encode('Quilt ✂').buffer],
    ['a list of numbers', Array.from(new TextEncoder().encode('Quilt ✂'))],
    ['text', 'Quilt ✂'],
  ])('decodes %s as UTF-8', (_, reply) => {
    expect(bytesToText(reply)).toBe('Quilt ✂');
  });

  it('refuses a reply that holds no bytes', () => {
    expect(() => bytesToText({ nope: 1 })).toThrow('Unexpected reply from the host');
  });
});
