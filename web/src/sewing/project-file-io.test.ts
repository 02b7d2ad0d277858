// Save File and Open File in the desktop host, against the recording fake of the host bridge.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeBridge, removeFakeBridge, type FakeBridge } from '../host/bridge-fake';
import { createEmptyWall, type Fabric } from '../model';
import { serializeProjectFile } from './project-file';
import { OPEN_FAILED, readProjectFile, SAVE_FAILED, writeProjectFile } from './project-file-io';

const wall = createEmptyWall(2, 3);
const fabrics: Fabric[] = [{ id: 'f1', name: 'Navy', imageUrl: 'data:image/png;base64,AAAA' }];
const PATH = '/home/quilter/Documents/Star quilt.tessaline';

let host: FakeBridge;
let alert: ReturnType<typeof vi.fn>;

beforeEach(() => {
  host = installFakeBridge();
  alert = vi.fn();
  vi.stubGlobal('window', { alert });
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

afterEach(() => {
  removeFakeBridge();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('saving a project file in the desktop host', () => {
  it('asks for a place named after the design and writes the file text there', async () => {
    host.answer('saveDialog', PATH);
    expect(await writeProjectFile('Star quilt', wall, fabrics)).toEqual({ ok: true, value: undefined });
    expect(host.names()).toEqual(['saveDialog', 'writeTextFile']);
    expect(host.calls[0].args).toEqual({
      options: {
        defaultPath: 'Star quilt.tessaline',
        filters: [{ name: 'Tessaline Project', extensions: ['tessaline'] }],
      },
    });
    const write = host.calls[1];
    expect(write.options).toEqual({ headers: { path: encodeURIComponent(PATH) } });
    const written = JSON.parse(new TextDecoder().decode(write.args as Uint8Array));
    expect(written).toMatchObject({
      version: 1,
      wall,
      fabrics: [{ id: 'f1', name: 'Navy', imageDataUrl: 'data:image/png;base64,AAAA' }],
    });
    expect(alert).not.toHaveBeenCalled();
  });

  it('writes nothing when the dialog is dismissed', async () => {
    host.answer('saveDialog', null);
    expect(await writeProjectFile('quilt', wall, fabrics)).toEqual({ ok: true, value: undefined });
    expect(host.names()).toEqual(['saveDialog']);
    expect(alert).not.toHaveBeenCalled();
  });

  it("gives the host's reason and its words for the user when the path is refused", async () => {
    host.answer('saveDialog', '/etc/quilt.tessaline');
    host.fail('writeTextFile', 'forbidden path: /etc/quilt.tessaline');
    expect(await writeProjectFile('quilt', wall, fabrics)).toEqual({
      ok: false,
      error: 'Failed to save project file: forbidden path: /etc/quilt.tessaline',
      cause: 'forbidden path: /etc/quilt.tessaline',
    });
    expect(SAVE_FAILED).toBe('Failed to save project file: ');
  });
});

describe('opening a project file in the desktop host', () => {
  const text = serializeProjectFile(wall, fabrics, 1234);
  const bytes = new TextEncoder().encode(text);

  it.each([
    ['text', text],
    ['a typed array', bytes],
    ['an array buffer', bytes.buffer],
    ['a list of numbers', Array.from(bytes)],
  ])('reads the chosen file when its bytes arrive as %s', async (_form, reply) => {
    host.answer('openDialog', PATH);
    host.answer('readTextFile', reply);
    expect(await readProjectFile()).toEqual({ ok: true, value: { wall, fabrics } });
    expect(host.names()).toEqual(['openDialog', 'readTextFile']);
    expect(host.calls[0].args).toEqual({
      options: { filters: [{ name: 'Tessaline Project', extensions: ['tessaline'] }], multiple: false },
    });
    expect(host.calls[1].args).toEqual({ path: PATH });
  });

  it('opens nothing and says nothing when the dialog is dismissed', async () => {
    host.answer('openDialog', null);
    expect(await readProjectFile()).toEqual({ ok: true, value: null });
    expect(host.names()).toEqual(['openDialog']);
    expect(alert).not.toHaveBeenCalled();
  });

  it("gives the host's reason in words for the user when the file cannot be read", async () => {
    host.answer('openDialog', PATH);
    host.fail('readTextFile', 'permission denied');
    expect(await readProjectFile()).toMatchObject({ ok: false, error: `${OPEN_FAILED}permission denied` });
    expect(OPEN_FAILED).toBe('Failed to open project file: ');
  });

  it('refuses a reply that holds no bytes', async () => {
    host.answer('openDialog', PATH);
    host.answer('readTextFile', { nope: 1 });
    expect(await readProjectFile()).toMatchObject({
      ok: false,
      error: 'Failed to open project file: Unexpected reply from the host',
    });
  });
});
