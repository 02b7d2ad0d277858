// @vitest-environment jsdom
// Save File and Open File as the Finish panel runs them: what the user is told when the host refuses.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { act } from 'react';
import { installFakeBridge, removeFakeBridge, type FakeBridge } from '../host/bridge-fake';
import { createEmptyWall, type Fabric } from '../model';
import { mount, unmountAll } from '../ui/test-support';
import { type ProjectFileHook, useProjectFile } from './use-project-file';

const wall = createEmptyWall(2, 3);
const fabrics: Fabric[] = [{ id: 'f1', name: 'Navy', imageUrl: 'data:image/png;base64,AAAA' }];
const PATH = '/home/quilter/Documents/Star quilt.tessaline';

let host: FakeBridge;
let alert: ReturnType<typeof vi.spyOn>;
let files: ProjectFileHook;

function Probe() {
  files = useProjectFile();
  return null;
}

beforeEach(async () => {
  host = installFakeBridge();
  alert = vi.spyOn(window, 'alert').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
  await mount(<Probe />);
});

afterEach(() => {
  unmountAll();
  removeFakeBridge();
  vi.restoreAllMocks();
});

describe('useProjectFile', () => {
  it("tells the user the host's reason when the path is refused, still rejects, and is no longer busy", async () => {
    host.answer('saveDialog', '/etc/quilt.tessaline');
    host.fail('writeTextFile', 'forbidden path: /etc/quilt.tessaline');
    await act(async () => {
      await expect(files.exportProject('quilt', wall, fabrics)).rejects.toBe('forbidden path: /etc/quilt.tessaline');
    });
    expect(alert).toHaveBeenCalledWith('Failed to save project file: forbidden path: /etc/quilt.tessaline');
    expect(files.busy).toBe(false);
  });

  it('says nothing when the file is written', async () => {
    host.answer('saveDialog', PATH);
    await act(() => files.exportProject('Star quilt', wall, fabrics));
    expect(host.names()).toEqual(['saveDialog', 'writeTextFile']);
    expect(alert).not.toHaveBeenCalled();
  });

  it.each([
    ['the file cannot be read', () => host.fail('readTextFile', 'permission denied'), 'permission denied'],
    ['the reply holds no bytes', () => host.answer('readTextFile', { nope: 1 }), 'Unexpected reply from the host'],
  ])("tells the user the host's reason and opens nothing when %s", async (_case, script, reason) => {
    host.answer('openDialog', PATH);
    script();
    let opened: unknown;
    await act(async () => {
      opened = await files.importProject();
    });
    expect(opened).toBeNull();
    expect(alert).toHaveBeenCalledWith(`Failed to open project file: ${reason}`);
    expect(files.busy).toBe(false);
  });
});
