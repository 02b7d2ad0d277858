import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AUTOSAVE_DELAY_MS, AUTOSAVE_HELD_MAX_MS, createAutoSaver, flushWhenLeaving } from './autosave';
import { watchUserActivity } from './user-activity';
import { wallWith } from './test-support';
import type { saveCurrentDesign } from './device/current-design';

let save: ReturnType<typeof vi.fn<typeof saveCurrentDesign>>;
const wall = (rows: number) => wallWith([], rows, 4);

/** A page whose input goes through the real watcher. */
function page() {
  const win = new EventTarget();
  const activity = watchUserActivity(win as unknown as Window);
  const saver = createAutoSaver({ save, merge: vi.fn(async () => {}), activity });
  const input = (type: string) => win.dispatchEvent(new Event(type));
  return { saver, input };
}

beforeEach(() => {
  vi.useFakeTimers();
  save = vi.fn<typeof saveCurrentDesign>(async () => {});
});
afterEach(() => vi.useRealTimers());

/** When (ms from the start) each design was written, by its row count. */
function writeTimes(start: number) {
  const times = new Map<number, number>();
  save.mockImplementation(async (w) => {
    if (!times.has(w.rows)) times.set(w.rows, Date.now() - start);
  });
  return times;
}

describe('the autosave while the user works', () => {
  it.each([
    ['the pointer keeps moving', ['pointermove']],
    ['the user keeps clicking without changing anything', ['pointerdown', 'pointerup']],
    ['keys are pressed', ['keydown']],
    ['the wheel turns', ['wheel']],
  ])('writes a change 500 ms after it while %s', (_, events) => {
    const { saver, input } = page();
    input('pointerdown');
    input('pointerup');
    saver.feed(wall(3), [], 'u1');
    for (let t = 0; t < AUTOSAVE_DELAY_MS - 20; t += 20) {
      for (const e of events) input(e);
      vi.advanceTimersByTime(20);
    }
    expect(save).not.toHaveBeenCalled();
    vi.advanceTimersByTime(20);
    expect(save).toHaveBeenCalledWith(wall(3), [], 'u1', { pruneImages: true });
  });

  it('a user changing the design every 300 ms has every change written within 500 ms of it', () => {
    const { saver, input } = page();
    const start = Date.now();
    const times = writeTimes(start);
    const changedAt = new Map<number, number>();
    for (let n = 1; n <= 34; n++) {
      input('pointerdown');
      input('pointerup');
      changedAt.set(n, Date.now() - start);
      saver.feed(wall(n), [], 'u1');
      for (let i = 0; i < 3; i++) {
        input('pointermove');
        vi.advanceTimersByTime(100);
      }
    }
    vi.advanceTimersByTime(AUTOSAVE_DELAY_MS);
    // A change is written by the first write at or after it (that write holds it, or a later design).
    const written = [...times.values()];
    for (const [, at] of changedAt) {
      const by = written.find((w) => w >= at);
      expect(by).toBeDefined();
      expect((by as number) - at).toBeLessThanOrEqual(AUTOSAVE_DELAY_MS);
    }
    expect(save).toHaveBeenLastCalledWith(wall(34), [], 'u1', { pruneImages: true });
  });

  it.each([
    ['a pointer is held down', ['pointerdown'], ['pointerup']],
    ['a drag is under way', ['dragstart', 'dragover'], ['dragend']],
  ])('holds the write while %s, until let go', (_, hold, letGo) => {
    const { saver, input } = page();
    saver.feed(wall(3), [], 'u1');
    for (const e of hold) input(e);
    vi.advanceTimersByTime(700);
    expect(save).not.toHaveBeenCalled();
    for (const e of letGo) input(e);
    vi.advanceTimersByTime(50);
    expect(save).toHaveBeenCalledTimes(1);
  });

  it('never holds a write more than a second after the change, however long the pointer stays down', () => {
    const { saver, input } = page();
    saver.feed(wall(3), [], 'u1');
    input('pointerdown');
    vi.advanceTimersByTime(AUTOSAVE_HELD_MAX_MS - 1);
    expect(save).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(save).toHaveBeenCalledTimes(1);
  });

  it('a held write is made at once under its own scope when the scope changes', () => {
    const { saver, input } = page();
    saver.feed(wall(4), [], 'u1');
    input('pointerdown');
    vi.advanceTimersByTime(700);
    saver.feed(wall(4), [], 'u2', { enabled: false });
    expect(save).toHaveBeenCalledWith(wall(4), [], 'u1', { pruneImages: true });
    vi.advanceTimersByTime(5000);
    expect(save).toHaveBeenCalledTimes(1);
  });
});

describe('leaving the page while a write is held', () => {
  it.each([
    [
      'the page is hidden',
      'hidden',
      (_w: EventTarget, d: EventTarget) => d.dispatchEvent(new Event('visibilitychange')),
    ],
    ['the page goes away', 'visible', (w: EventTarget) => w.dispatchEvent(new Event('pagehide'))],
    ['the page is about to unload', 'visible', (w: EventTarget) => w.dispatchEvent(new Event('beforeunload'))],
  ])('writes at once when %s', (_, visibility, leave) => {
    const { saver, input } = page();
    const win = new EventTarget();
    const doc = Object.assign(new EventTarget(), { visibilityState: visibility as DocumentVisibilityState });
    flushWhenLeaving(win as unknown as Window, doc as unknown as Document, saver);
    saver.feed(wall(6), [], 'u1');
    input('pointerdown');
    vi.advanceTimersByTime(700);
    leave(win, doc);
    expect(save).toHaveBeenCalledWith(wall(6), [], 'u1', { pruneImages: true });
    vi.advanceTimersByTime(5000);
    expect(save).toHaveBeenCalledTimes(1);
  });

  it('a page that becomes visible again writes nothing early', () => {
    const { saver } = page();
    const doc = Object.assign(new EventTarget(), { visibilityState: 'visible' as DocumentVisibilityState });
    flushWhenLeaving(new EventTarget() as unknown as Window, doc as unknown as Document, saver);
    saver.feed(wall(6), [], 'u1');
    doc.dispatchEvent(new Event('visibilitychange'));
    expect(save).not.toHaveBeenCalled();
  });
});
