// A row of the static layer painted through the frame queue: only changed blocks, places of gone
// blocks cleared, and a row too costly for one frame finished in the next ones.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { WallPicture } from './block-picture';

const painted: number[] = [];
let clock = 0;
vi.mock('./block-painter', () => ({
  paintBlock: (at: { x: number }) => {
    painted.push(at.x);
    clock += 5;
  },
}));

const frames: (() => void)[] = [];
vi.stubGlobal('requestAnimationFrame', (cb: () => void) => frames.push(cb));
const { pictureChanged } = await import('./picture-queue');
const { paintRow } = await import('./row-paint');

function canvas() {
  const cleared: number[] = [];
  const ctx = { setTransform() {}, clearRect: (x: number) => cleared.push(x) };
  const el = { width: 0, height: 0, getContext: () => ctx } as unknown as HTMLCanvasElement;
  return { el, cleared };
}
const picture = () => ({ outline: () => ['#555', 1] }) as unknown as WallPicture;
const row = (pictures: WallPicture[]) => pictures.map((p, i) => ({ x: i * 10, picture: p }));
const inputs = (blocks: ReturnType<typeof row>) => ({ blocks, width: 100, cell: 10, scale: 1 });

beforeEach(() => {
  painted.length = 0;
  clock = 0;
  vi.spyOn(performance, 'now').mockImplementation(() => clock);
});
afterEach(() => vi.restoreAllMocks());

describe('paintRow', () => {
  it('paints only the blocks whose picture changed and clears the places of blocks gone', () => {
    const { el, cleared } = canvas();
    const shown = new Map();
    const pics = [picture(), picture(), picture(), picture()];
    expect(paintRow(el, shown, inputs(row(pics)))).toBe(false);
    expect(painted).toEqual([0, 10, 20, 30]);
    painted.length = 0;
    cleared.length = 0;
    const next = row([pics[0], picture(), pics[2]]);
    paintRow(el, shown, inputs(next));
    expect(painted).toEqual([10]);
    expect(cleared).toEqual([10, 30]);
    expect([...shown.keys()]).toEqual([0, 10, 20]);
  });

  it('outside a frame paints the whole row at once', () => {
    const { el } = canvas();
    expect(paintRow(el, new Map(), inputs(row(Array.from({ length: 8 }, picture))))).toBe(false);
    expect(painted).toHaveLength(8);
  });

  it('in a frame stops at the budget and finishes in the next frames, each block once', () => {
    const { el } = canvas();
    const shown = new Map();
    const blocks = row(Array.from({ length: 8 }, picture));
    const job = () => {
      if (paintRow(el, shown, inputs(blocks))) pictureChanged(el, job);
    };
    pictureChanged(el, job);
    const perFrame: number[] = [];
    while (frames.length) {
      const before = painted.length;
      (frames.shift() as () => void)();
      perFrame.push(painted.length - before);
      // A quick frame between (a slow one lets the next paint longer: picture-queue.test.ts).
      clock += 4;
    }
    // 5 ms a block against a 12 ms budget: three blocks a frame.
    expect(perFrame).toEqual([3, 3, 2]);
    expect(painted).toEqual([0, 10, 20, 30, 40, 50, 60, 70]);
  });
});
