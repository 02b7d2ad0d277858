// @vitest-environment jsdom
import { describe, expect, it, vi } from 'vitest';
import { act } from 'react';
import { block, fabric, wallWith } from './test-support';
import { copyRecord, useSnapshots, type Snapshots } from './snapshots';
import { createRoot } from 'react-dom/client';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const ref = { current: null as unknown as Snapshots };
function Probe() {
  ref.current = useSnapshots();
  return null;
}

async function hook(): Promise<{ current: Snapshots }> {
  const root = createRoot(document.createElement('div'));
  await act(async () => root.render(<Probe />));
  return ref;
}

describe('snapshots', () => {
  it('copies the design so later edits do not reach it, sharing the image texts', async () => {
    const s = await hook();
    const wall = wallWith([block('b1', 0, 0)]);
    const fabrics = [fabric('f1')];
    await act(async () => void s.current.saveSnapshot('A', wall, fabrics));
    wall.blocks[0].rotation = 90;
    fabrics[0].name = 'changed';
    const snap = s.current.snapshots[0];
    expect(snap.wall.blocks[0].rotation).toBe(0);
    expect(snap.fabrics[0].name).toBe('f1');
    expect(snap.fabrics[0].imageUrl).toBe(fabrics[0].imageUrl);
  });

  it('keeps the order of saving, with ids unique within one millisecond', async () => {
    vi.spyOn(Date, 'now').mockReturnValue(5);
    const s = await hook();
    await act(async () => {
      s.current.saveSnapshot('A', wallWith([]), []);
      s.current.saveSnapshot('B', wallWith([]), []);
    });
    expect(s.current.snapshots.map((x) => [x.id, x.name, x.createdAt])).toEqual([
      ['snap-5', 'A', 5],
      ['snap-6', 'B', 5],
    ]);
    vi.restoreAllMocks();
  });

  it('deleting the compared snapshot ends the comparison; another keeps it', async () => {
    const s = await hook();
    let a = '';
    let b = '';
    await act(async () => {
      a = s.current.saveSnapshot('A', wallWith([]), []);
      b = s.current.saveSnapshot('B', wallWith([]), []);
    });
    await act(async () => s.current.setCompareId(b));
    expect(s.current.compareSnapshot?.name).toBe('B');
    await act(async () => s.current.deleteSnapshot(a));
    expect(s.current.compareId).toBe(b);
    await act(async () => s.current.deleteSnapshot(b));
    expect([s.current.compareId, s.current.compareSnapshot, s.current.snapshots]).toEqual([null, null, []]);
  });

  it('keeps odd keys as ordinary fields', () => {
    const copy = copyRecord(JSON.parse('{"__proto__": {"x": 1}, "a": [1, {"b": null}]}'));
    expect(Object.getPrototypeOf(copy)).toBe(Object.prototype);
    expect(Object.keys(copy)).toEqual(['__proto__', 'a']);
    expect(JSON.stringify(copy)).toBe('{"__proto__":{"x":1},"a":[1,{"b":null}]}');
  });
});
