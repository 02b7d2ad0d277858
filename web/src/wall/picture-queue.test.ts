// @vitest-environment jsdom
// When pictures are painted against where they lie in the wall's scroller: those in view in the
// next frames, those a scroll is about to bring in between frames and only after those in view,
// those far away not at all until they come near; and less in a frame while the wall scrolls.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

const frames: (() => void)[] = [];
const idles: ((d: IdleDeadline) => void)[] = [];
vi.stubGlobal('requestAnimationFrame', (cb: () => void) => frames.push(cb));
vi.stubGlobal('requestIdleCallback', (cb: (d: IdleDeadline) => void) => idles.push(cb));

class FakeObserver {
  static all: FakeObserver[] = [];
  targets: Element[] = [];
  constructor(
    readonly callback: (entries: { target: Element; isIntersecting: boolean }[]) => void,
    readonly options: IntersectionObserverInit,
  ) {
    FakeObserver.all.push(this);
  }
  observe(el: Element) {
    this.targets.push(el);
  }
  unobserve(el: Element) {
    this.targets = this.targets.filter((t) => t !== el);
  }
}
vi.stubGlobal('IntersectionObserver', FakeObserver);
const { overBudget, pictureChanged, watchPicture } = await import('./picture-queue');
const { expectPhotos, PHOTO_WAIT_MS, photoState, preparePhotos, setPhotoLoader } = await import('./fabric-photos');

let clock = 0;
beforeEach(() => {
  clock = 0;
  vi.spyOn(performance, 'now').mockImplementation(() => clock);
});
afterEach(() => vi.restoreAllMocks());

function wall() {
  const scroller = document.createElement('div');
  scroller.className = 'design-wall-canvas';
  document.body.append(scroller);
  const picture = () => {
    const el = document.createElement('canvas');
    scroller.append(el);
    watchPicture(el);
    return el;
  };
  return { scroller, picture };
}

/** Reports `el` inside (or outside) the margin of the observers made with `margin`. */
function report(el: Element, margin: string, isIntersecting: boolean) {
  for (const o of FakeObserver.all)
    if (o.options.rootMargin === margin && o.targets.includes(el)) o.callback([{ target: el, isIntersecting }]);
}
const NEAR = '50%';
const AHEAD = '150% 50%';
const runFrames = () => {
  while (frames.length) (frames.shift() as () => void)();
};
const runIdle = () => {
  while (idles.length) (idles.shift() as (d: IdleDeadline) => void)({ didTimeout: false, timeRemaining: () => 10 });
};

describe('picture queue', () => {
  it("measures how near a picture is in the wall's own scroller, ahead further than in view", () => {
    const { scroller, picture } = wall();
    const el = picture();
    const mine = FakeObserver.all.filter((o) => o.targets.includes(el));
    expect(mine.map((o) => [o.options.root, o.options.rootMargin])).toEqual([
      [scroller, NEAR],
      [scroller, AHEAD],
    ]);
  });

  it('paints pictures in view in frames, then those ahead between frames, and far ones once they come near', () => {
    const { picture } = wall();
    const [inView, ahead, far] = [picture(), picture(), picture()];
    report(inView, NEAR, true);
    report(inView, AHEAD, true);
    report(ahead, AHEAD, true);
    const painted: string[] = [];
    pictureChanged(far, () => painted.push('far'));
    pictureChanged(ahead, () => painted.push('ahead'));
    pictureChanged(inView, () => painted.push('in view'));
    runIdle();
    runFrames();
    expect(painted).toEqual(['in view']);
    runIdle();
    expect(painted).toEqual(['in view', 'ahead']);
    report(far, AHEAD, true);
    report(far, NEAR, true);
    runIdle();
    runFrames();
    expect(painted).toEqual(['in view', 'ahead', 'far']);
  });

  it('paints less in a frame while the wall scrolls, and in an idle period no more than it has', () => {
    const { scroller, picture } = wall();
    const perFrame = (scrolling: boolean, near: boolean) => {
      const els = Array.from({ length: 8 }, picture);
      let count = 0;
      for (const el of els) {
        report(el, AHEAD, true);
        if (near) report(el, NEAR, true);
        pictureChanged(el, () => {
          count++;
          clock += 4;
        });
      }
      if (scrolling) scroller.dispatchEvent(new Event('scroll'));
      if (near) (frames.shift() as () => void)();
      else (idles.shift() as (d: IdleDeadline) => void)({ didTimeout: false, timeRemaining: () => 5 });
      const first = count;
      runFrames();
      runIdle();
      expect(count).toBe(8);
      clock += 1000;
      return first;
    };
    // 4 ms a picture: past 12 ms at rest, past 6 ms while scrolling, past the idle period's 5 ms.
    expect([perFrame(false, true), perFrame(true, true), perFrame(false, false)]).toEqual([4, 2, 2]);
    expect(overBudget()).toBe(false);
  });

  it('goes on with a backlog in view for as long as the browser took since the frame before, within bounds', () => {
    caseStart += 100_000; // long after the scroll of the case before
    clock = caseStart;
    const { picture } = wall();
    const els = Array.from({ length: 40 }, picture);
    let count = 0;
    for (const el of els) {
      report(el, NEAR, true);
      pictureChanged(el, () => {
        count++;
        clock += 4;
      });
    }
    const frame = (browserMs: number) => {
      const before = count;
      clock += browserMs;
      (frames.shift() as () => void)();
      return count - before;
    };
    // 4 ms a picture, each frame until past its budget: 12 ms in the change's own frame; then as
    // long as the frame between took (30 ms), at least 12 ms (a quick frame), at most 48 ms (a
    // frame held up by other work).
    expect([frame(0), frame(30), frame(2), frame(200)]).toEqual([4, 8, 4, 13]);
    runFrames();
    expect(count).toBe(40);
    // With the backlog done, the next change's first frame keeps to the usual share again.
    clock += 1000;
    for (const el of els)
      pictureChanged(el, () => {
        count++;
        clock += 4;
      });
    expect(frame(200)).toBe(4);
    runFrames();
  });

  it.each([
    ['no input waits: a frame at rest paints on to 40 ms, one while scrolling keeps its budget', false, [10, 2, 4]],
    ['input waits: the frame stops at its budget', true, [4, 2, 4]],
    ['the page cannot tell: the frame stops at its budget', undefined, [4, 2, 4]],
  ])('%s; so does one just after a click', (_, pending, expected) => {
    vi.stubGlobal('navigator', {
      ...navigator,
      scheduling: pending === undefined ? undefined : { isInputPending: () => pending },
    });
    caseStart += 100_000; // long after any scroll of the cases before
    clock = caseStart;
    const { scroller, picture } = wall();
    const firstFrame = (scrolling: boolean, clicked = false) => {
      let count = 0;
      if (clicked) scroller.dispatchEvent(new Event('pointerdown', { bubbles: true }));
      for (const el of Array.from({ length: 16 }, picture)) {
        report(el, NEAR, true);
        pictureChanged(el, () => {
          count++;
          clock += 4;
        });
      }
      if (scrolling) scroller.dispatchEvent(new Event('scroll'));
      (frames.shift() as () => void)();
      const first = count;
      runFrames();
      clock += 1000;
      return first;
    };
    try {
      expect([firstFrame(false), firstFrame(true), firstFrame(false, true)]).toEqual(expected);
    } finally {
      vi.unstubAllGlobals();
      vi.stubGlobal('requestAnimationFrame', (cb: () => void) => frames.push(cb));
      vi.stubGlobal('requestIdleCallback', (cb: (d: IdleDeadline) => void) => idles.push(cb));
      vi.stubGlobal('IntersectionObserver', FakeObserver);
    }
  });
});

/** A promise the test settles. */
function later<T>() {
  let resolve!: (v: T) => void;
  let reject!: (e: Error) => void;
  const promise = new Promise<T>((res, rej) => ([resolve, reject] = [res, rej]));
  return { promise, resolve, reject };
}

const PHOTO = 'data:image/jpeg;base64,cGhvdG8=';
const decoded = { width: 1200, height: 900, image: {} as CanvasImageSource };
/** The page's clock only goes forward, also from one case to the next. */
let caseStart = 0;

describe('pictures of a design whose photos are on their way', () => {
  // The model's image map read (`arrival`: it hands the photos to the decoder when it comes) and
  // the photo's decoding are each held by the test; a picture in view changed meanwhile.
  function loading() {
    caseStart += 100_000;
    clock = caseStart;
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const decode = later<typeof decoded>();
    setPhotoLoader(() => decode.promise);
    const map = later<void>();
    expectPhotos(map.promise.then(() => preparePhotos([PHOTO])));
    const { picture } = wall();
    const el = picture();
    report(el, NEAR, true);
    const paints: string[] = [];
    pictureChanged(el, () => paints.push(photoState(PHOTO).kind));
    /** Lets `ms` pass on the clock and the timers, and runs the frames that asks for. */
    const pass = async (ms: number) => {
      for (let t = 0; t < ms; t += 10) {
        clock += 10;
        await vi.advanceTimersByTimeAsync(10);
        runFrames();
      }
    };
    return { map, decode, paints, pass };
  }

  afterEach(() => {
    setPhotoLoader(null);
    vi.useRealTimers();
  });

  it('paints nothing while they come and are decoded, then paints once, with them', async () => {
    const { map, decode, paints, pass } = loading();
    await pass(300);
    map.resolve();
    await pass(300);
    expect(paints).toEqual([]);
    decode.resolve(decoded);
    await pass(200);
    expect(paints).toEqual(['ready']);
  });

  it.each([
    ['the image map never comes', 0],
    ['a photo never finishes decoding', 1000],
  ])('paints without them once they have been waited for long enough: %s', async (_, mapAfter) => {
    const { map, paints, pass } = loading();
    if (mapAfter) {
      await pass(mapAfter);
      map.resolve();
    }
    await pass(PHOTO_WAIT_MS - 100);
    expect(paints).toEqual([]);
    await pass(200);
    expect(paints).toEqual(['loading']);
  });

  it.each([
    // The photo as the picture finds it: the map that could not be read never gave it to the wall.
    ['a photo is found broken', true, 'broken'],
    ['the image map cannot be read', false, 'loading'],
  ])('paints at once when %s', async (_, mapRead, kind) => {
    const { map, decode, paints, pass } = loading();
    if (mapRead) {
      map.resolve();
      decode.reject(new Error('not a picture'));
    } else map.reject(new Error('the database failed'));
    await pass(200);
    expect(paints).toEqual([kind]);
  });
});
