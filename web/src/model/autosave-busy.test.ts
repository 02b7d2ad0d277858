import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AUTOSAVE_MAX_WAIT_MS, AUTOSAVE_QUIET_MS, createAutoSaver, flushWhenLeaving, type WhenIdle } from './autosave';
import { watchUserActivity } from './user-activity';
import { wallWith } from './test-support';
import type { saveCurrentDesign } from './device/current-design';

let save: ReturnType<typeof vi.fn<typeof saveCurrentDesign>>;
const wall = (rows: number) => wallWith([], rows, 4);

/** A page: its input goes through the real watcher; idle periods come `idleAfter` ms after asked. */
function page(idleAfter = 0) {
  const win = new EventTarget();
  const activity = watchUserActivity(win as unknown as Window);
  const idleAsks: number[] = [];
  const whenIdle: WhenIdle = (run, timeoutMs) => {
    idleAsks.push(timeoutMs);
    if (idleAfter === 0) {
      run();
      return () => {};
    }
    const id = setTimeout(run, Math.min(idleAfter, timeoutMs));
    return () => clearTimeout(id);
  };
  const saver = createAutoSaver({ save, merge: vi.fn(async () => {}), activity, whenIdle });
  const input = (type: string) => win.dispatchEvent(new Event(type));
  return { saver, input, idleAsks };
}

beforeEach(() => {
  vi.useFakeTimers();
  save = vi.fn<typeof saveCurrentDesign>(async () => {});
});
afterEach(() => vi.useRealTimers());

describe('the autosave while the user works', () => {
  it('after a single change and no more input, writes 500 ms later in an idle period', () => {
    const { saver, input, idleAsks } = page();
    input('pointerdown');
    input('pointerup');
    saver.feed(wall(3), [], 'u1');
    vi.advanceTimersByTime(499);
    expect(save).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(idleAsks).toEqual([1000]);
    expect(save).toHaveBeenCalledWith(wall(3), [], 'u1', { pruneImages: true });
  });

  it('holds the write while a pointer is down, and writes once the user pauses after letting go', () => {
    const { saver, input } = page();
    saver.feed(wall(3), [], 'u1');
    input('pointerdown');
    vi.advanceTimersByTime(3000);
    expect(save).not.toHaveBeenCalled();
    input('pointerup');
    vi.advanceTimersByTime(AUTOSAVE_QUIET_MS - 1);
    expect(save).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(save).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['pointer moves', ['pointermove']],
    ['clicks', ['pointerdown', 'pointerup']],
    ['keys', ['keydown']],
    ['a drag from the picker', ['dragstart', 'dragover']],
  ])('holds the write through %s a moment apart and writes in the first pause', (_, events) => {
    const { saver, input } = page();
    saver.feed(wall(3), [], 'u1');
    for (let t = 0; t < 2000; t += 300) {
      for (const e of events) input(e);
      vi.advanceTimersByTime(300);
    }
    expect(save).not.toHaveBeenCalled();
    input('dragend');
    vi.advanceTimersByTime(AUTOSAVE_QUIET_MS);
    expect(save).toHaveBeenCalledTimes(1);
  });

  it('input that comes while the write waits for an idle period puts it back to the next pause', () => {
    const { saver, input } = page(200);
    saver.feed(wall(3), [], 'u1');
    vi.advanceTimersByTime(600);
    input('pointerdown');
    vi.advanceTimersByTime(100);
    expect(save).not.toHaveBeenCalled();
    input('pointerup');
    vi.advanceTimersByTime(AUTOSAVE_QUIET_MS + 200);
    expect(save).toHaveBeenCalledTimes(1);
  });

  it('a user who never pauses, changing the design every 450 ms, is written by the cap with the latest design', () => {
    const { saver, input } = page();
    const start = Date.now();
    let savedAfter = -1;
    save.mockImplementation(async () => {
      savedAfter = Date.now() - start;
    });
    let n = 0;
    for (let t = 0; t < AUTOSAVE_MAX_WAIT_MS + 1000; t += 450) {
      input('pointerdown');
      input('pointerup');
      if (savedAfter < 0) saver.feed(wall(++n), [], 'u1');
      vi.advanceTimersByTime(150);
      input('pointermove');
      vi.advanceTimersByTime(300);
    }
    expect(save).toHaveBeenCalledTimes(1);
    expect(savedAfter).toBe(AUTOSAVE_MAX_WAIT_MS);
    expect(save).toHaveBeenCalledWith(wall(n), [], 'u1', { pruneImages: true });
  });

  it('a held write is made at once under its own scope when the scope changes', () => {
    const { saver, input } = page();
    saver.feed(wall(4), [], 'u1');
    input('pointerdown');
    vi.advanceTimersByTime(2000);
    saver.feed(wall(4), [], 'u2', { enabled: false });
    expect(save).toHaveBeenCalledWith(wall(4), [], 'u1', { pruneImages: true });
    vi.advanceTimersByTime(AUTOSAVE_MAX_WAIT_MS);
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
    vi.advanceTimersByTime(1000);
    leave(win, doc);
    expect(save).toHaveBeenCalledWith(wall(6), [], 'u1', { pruneImages: true });
    vi.advanceTimersByTime(AUTOSAVE_MAX_WAIT_MS);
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
