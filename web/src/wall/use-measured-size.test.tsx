// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { act, useState } from 'react';
import { mount, unmountAll } from '../ui/test-support';
import { useMeasuredSize } from './use-measured-size';
import type { Size } from './wall-geometry';

let report: (width: number, height: number) => void = () => {};

class FakeResizeObserver {
  constructor(private readonly callback: ResizeObserverCallback) {}
  observe() {
    report = (width, height) =>
      this.callback(
        [{ borderBoxSize: [{ inlineSize: width, blockSize: height }] } as unknown as ResizeObserverEntry],
        this as unknown as ResizeObserver,
      );
  }
  disconnect() {}
}

const original = globalThis.ResizeObserver;
beforeEach(() => {
  globalThis.ResizeObserver = FakeResizeObserver as unknown as typeof ResizeObserver;
});
afterEach(() => {
  unmountAll();
  globalThis.ResizeObserver = original;
});

/** A wall's cells as the width allows, in steps of 100 pixels. */
const cellOf = (s: Size) => Math.floor(s.width / 100);
let drawn: Size[] = [];
let rerender: () => void = () => {};

function Measured() {
  const [ref, size] = useMeasuredSize<HTMLDivElement>((was, now) => cellOf(was) === cellOf(now));
  const [, bump] = useState(0);
  rerender = () => bump((n) => n + 1);
  drawn.push(size);
  return <div ref={ref} />;
}

describe('useMeasuredSize with a test of what draws differently', () => {
  it.each([
    ['a height change alone', 420, 300, false],
    ['a width change within the same cells', 460, 700, false],
    ['a width change to other cells', 520, 700, true],
  ])('%s renders again: %s', async (_, width, height, renders) => {
    await mount(<Measured />);
    await act(async () => report(400, 700));
    drawn = [];
    await act(async () => report(width, height));
    expect(drawn.length > 0).toBe(renders);
    // A render for any other reason reads the latest size.
    await act(async () => rerender());
    expect(drawn.at(-1)).toEqual({ width, height });
  });
});
