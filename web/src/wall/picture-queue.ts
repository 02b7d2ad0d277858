// When the wall's pictures are painted: a block's picture is painted once its inputs changed and
// it is in view (or near it), all that are due in one animation frame, and no more in one frame
// than keeps the page answering input; the rest follow in the next frames. A 40 x 40 wall paints
// what the window shows, not 1,600 blocks, and a burst of changes paints each block once.

type Job = () => void;

/** Work per frame before the rest waits for the next one. */
const FRAME_BUDGET_MS = 12;
/** Blocks this far outside the visible part are painted ahead of a scroll. */
const AHEAD = '50%';

const due = new Map<Element, Job>();
let scheduled = false;
/** When the running frame's painting began; null outside it. */
let frameStart: number | null = null;

const raf: (cb: () => void) => number =
  typeof requestAnimationFrame === 'function' ? requestAnimationFrame : (cb) => setTimeout(cb, 16) as unknown as number;

function flush() {
  scheduled = false;
  frameStart = performance.now();
  try {
    for (const [el, job] of due) {
      due.delete(el);
      job();
      if (overBudget()) break;
    }
  } finally {
    frameStart = null;
  }
  if (due.size) later();
}

/**
 * True once the running frame has used its budget. A job that paints many blocks (a row of
 * forty-nine-region photo blocks) stops there and asks again with `pictureChanged`, so no frame
 * holds the page much past its budget; outside the frame (`paintNow`) it is never over.
 */
export function overBudget(): boolean {
  return frameStart !== null && performance.now() - frameStart > FRAME_BUDGET_MS;
}

function later() {
  if (scheduled) return;
  scheduled = true;
  raf(flush);
}

function queue(el: Element, job: Job) {
  due.set(el, job);
  later();
}

/** Paints now whatever is due for this element (the interactive layer needs it this frame). */
export function paintNow(el: Element): void {
  const job = due.get(el);
  if (!job) return;
  due.delete(el);
  job();
}

interface Watched {
  visible: boolean;
  dirty: Job | null;
}

const watched = new WeakMap<Element, Watched>();
let observer: IntersectionObserver | null = null;

function observe(el: Element): Watched {
  const w: Watched = { visible: typeof IntersectionObserver === 'undefined', dirty: null };
  watched.set(el, w);
  if (typeof IntersectionObserver === 'undefined') return w;
  observer ??= new IntersectionObserver(
    (entries) => {
      for (const e of entries) {
        const entry = watched.get(e.target);
        if (!entry) continue;
        entry.visible = e.isIntersecting;
        if (entry.visible && entry.dirty) queue(e.target, entry.dirty);
      }
    },
    { rootMargin: AHEAD },
  );
  observer.observe(el);
  return w;
}

/** Starts watching an element's picture; returns the function that stops it. */
export function watchPicture(el: Element): () => void {
  observe(el);
  return () => {
    observer?.unobserve(el);
    watched.delete(el);
    due.delete(el);
  };
}

/** The element's picture must be painted again by `job`: at once when in view, else once it is. */
export function pictureChanged(el: Element, job: Job): void {
  const w = watched.get(el) ?? observe(el);
  w.dirty = () => {
    w.dirty = null;
    job();
  };
  if (w.visible) queue(el, w.dirty);
}
