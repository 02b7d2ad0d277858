// When the wall's pictures are painted: a block's picture is painted once its inputs changed and
// it is in view (or near it), all that are due in one animation frame, and no more in one frame
// than keeps the page answering input; the rest follow in the next frames. A 40 x 40 wall paints
// what the window shows, not 1,600 blocks, and a burst of changes paints each block once.
//
// Pictures a scroll is about to bring in are painted ahead of it, after every picture in view is
// done and with a smaller share of each frame, so that a scroll finds its rows ready instead of
// painting them in the frames that move it. Distances are measured in the wall's own scroller
// (the observers' root): the page's viewport does not move when the wall scrolls.
//
// While a design's photos are on their way or being decoded, nothing is painted (for at most the
// photos' wait, `photoWaitLeft`): the blocks are painted once, with their photos, rather than
// plain first and again as the photos come.

import { photoWaitLeft } from './fabric-photos';

type Job = () => void;

/** Work per frame on pictures in view before the rest waits for the next one. */
const FRAME_BUDGET_MS = 12;
/**
 * Where the page can tell that no input is waiting, a frame at rest goes on painting pictures in
 * view up to this long (a design being opened): fewer, fuller frames draw a wall of photos sooner,
 * and input still never waits behind more than one block. Not within INPUT_QUIET_MS of the
 * user's last input, whose change is shown in the next frame, however much of it is painted.
 */
const FRAME_NO_INPUT_MS = 40;
const INPUT_QUIET_MS = 1000;
/**
 * At most this much per frame while pictures in view are left over from the frame before (a
 * mosaic of 2,700 blocks applied, a large undo): each such frame paints as long as the browser
 * took between the two (its style, layout, paint and commit of a wall of thousands of cells,
 * 30 to 60 ms under load), so painting keeps to half of each frame and a backlog takes a few
 * frames instead of dozens that each cost the browser as much again.
 */
const BACKLOG_BUDGET_MS = 48;
/** Work per frame while the wall scrolls: the frame also moves the wall and uploads new rows. */
const SCROLL_BUDGET_MS = 6;
/** A scroll counts as going on this long after its last step. */
const SCROLL_QUIET_MS = 150;
/** Work per idle period on pictures ahead of a scroll, so that input waits little for it. */
const AHEAD_BUDGET_MS = 8;
/** Pictures ahead wait at most this long for an idle period. */
const AHEAD_WAIT_MS = 1000;
/** In view: the wall's visible part and half of it round it. */
const NEAR = '50%';
/** Ahead of a scroll: a screen and a half of the wall above and below, half of one beside. */
const AHEAD = '150% 50%';
/** How often a wait for photos looks again whether they have come. */
const WAIT_CHECK_MS = 50;
/** The element whose scrolling brings pictures into view. */
const SCROLLER = '.design-wall-canvas';

const due = new Map<Element, Job>();
const dueAhead = new Map<Element, Job>();
let scheduled = false;
let scheduledIdle = false;
let waitTimer: ReturnType<typeof setTimeout> | undefined;
/** When the running painting began, and its budget; null outside it. */
let frameStart: number | null = null;
let budget = FRAME_BUDGET_MS;
/** The running frame may go past its budget while no input waits. */
let stretch = false;

type Scheduling = { scheduling?: { isInputPending?: () => boolean } };
/** Whether input waits for the page; true where the page cannot tell. */
const inputWaits = () =>
  (typeof navigator === 'undefined' ? undefined : (navigator as Scheduling))?.scheduling?.isInputPending?.() ?? true;
/** When the last frame's painting stopped with pictures in view still due; null when it left none. */
let backlogSince: number | null = null;

const raf: (cb: () => void) => number =
  typeof requestAnimationFrame === 'function' ? requestAnimationFrame : (cb) => setTimeout(cb, 16) as unknown as number;
// Pictures ahead are painted between frames, not in them, so that neither a scroll's frames nor
// the frame answering a click carries them; where there are no idle periods, in frames after
// the pictures in view.
const idle: ((cb: (d: IdleDeadline) => void) => void) | null =
  typeof requestIdleCallback === 'function' ? (cb) => requestIdleCallback(cb, { timeout: AHEAD_WAIT_MS }) : null;

let lastScroll = Number.NEGATIVE_INFINITY;
let lastInput = Number.NEGATIVE_INFINITY;
if (typeof document !== 'undefined') {
  const seen = { capture: true, passive: true };
  document.addEventListener(
    'scroll',
    () => {
      lastScroll = performance.now();
    },
    seen,
  );
  for (const type of ['pointerdown', 'keydown', 'wheel'])
    document.addEventListener(
      type,
      () => {
        lastInput = performance.now();
      },
      seen,
    );
}

/**
 * The budget of a frame for pictures in view: smaller while a scroll goes on; the first frame of
 * a change keeps to the usual share, and frames that go on with a backlog take as long as the
 * browser took since the last one (within the backlog's bounds).
 */
function frameBudget(now: number): number {
  if (now - lastScroll < SCROLL_QUIET_MS) return SCROLL_BUDGET_MS;
  if (backlogSince === null) return FRAME_BUDGET_MS;
  return Math.min(BACKLOG_BUDGET_MS, Math.max(FRAME_BUDGET_MS, now - backlogSince));
}

function run(jobs: Map<Element, Job>, ms: number, mayStretch = false) {
  frameStart = performance.now();
  budget = ms;
  stretch = mayStretch;
  try {
    for (const [el, job] of jobs) {
      jobs.delete(el);
      job();
      if (overBudget()) break;
    }
  } finally {
    frameStart = null;
  }
}

/** True while pictures wait for photos; they are looked at again a little later. */
function waitForPhotos(): boolean {
  const left = photoWaitLeft();
  if (left <= 0) return false;
  clearTimeout(waitTimer);
  waitTimer = setTimeout(later, Math.min(left, WAIT_CHECK_MS));
  return true;
}

function flush() {
  scheduled = false;
  if (waitForPhotos()) return;
  const start = performance.now();
  const ms = frameBudget(start);
  run(due, ms, ms !== SCROLL_BUDGET_MS && start - lastInput > INPUT_QUIET_MS);
  backlogSince = due.size ? performance.now() : null;
  if (!idle && !due.size && performance.now() - start < AHEAD_BUDGET_MS) run(dueAhead, AHEAD_BUDGET_MS);
  if (due.size) later();
  else if (dueAhead.size) laterAhead();
}

function flushAhead(deadline: IdleDeadline) {
  scheduledIdle = false;
  // What is in view goes first, in its frame.
  if (due.size) return;
  if (waitForPhotos()) return;
  const left = deadline.didTimeout ? AHEAD_BUDGET_MS : deadline.timeRemaining();
  run(dueAhead, Math.min(AHEAD_BUDGET_MS, left));
  if (dueAhead.size) laterAhead();
}

/**
 * True once the running frame has used its budget. A job that paints many blocks (a row of
 * forty-nine-region photo blocks) stops there and asks again with `pictureChanged`, so no frame
 * holds the page much past its budget; outside the frame (`paintNow`) it is never over.
 */
export function overBudget(): boolean {
  if (frameStart === null) return false;
  const spent = performance.now() - frameStart;
  if (spent <= budget) return false;
  return !(stretch && spent < FRAME_NO_INPUT_MS && !inputWaits());
}

function later() {
  if (scheduled) return;
  scheduled = true;
  raf(flush);
}

function laterAhead() {
  if (!idle) return later();
  if (scheduledIdle) return;
  scheduledIdle = true;
  idle(flushAhead);
}

/** Paints now whatever is due for this element (the interactive layer needs it this frame). */
export function paintNow(el: Element): void {
  const job = due.get(el) ?? dueAhead.get(el);
  if (!job) return;
  due.delete(el);
  dueAhead.delete(el);
  job();
}

interface Watched {
  near: boolean;
  ahead: boolean;
  dirty: Job | null;
}

const watched = new WeakMap<Element, Watched>();

/** Queues the element's pending picture by how close it is to view, or drops it out of reach. */
function place(el: Element, w: Watched) {
  due.delete(el);
  dueAhead.delete(el);
  if (!w.dirty) return;
  if (w.near) {
    due.set(el, w.dirty);
    later();
  } else if (w.ahead) {
    dueAhead.set(el, w.dirty);
    laterAhead();
  }
}

interface Observers {
  near: IntersectionObserver;
  ahead: IntersectionObserver;
}

// One pair per scroller, dropped with it; pictures outside any wall are measured in the viewport.
const byScroller = new WeakMap<Element, Observers>();
let inViewport: Observers | null = null;

function observer(root: Element | null, rootMargin: string, key: 'near' | 'ahead') {
  return new IntersectionObserver(
    (entries) => {
      for (const e of entries) {
        const w = watched.get(e.target);
        if (!w) continue;
        w[key] = e.isIntersecting;
        place(e.target, w);
      }
    },
    { root, rootMargin },
  );
}

function observersFor(el: Element): Observers {
  const root = el.closest(SCROLLER);
  const make = () => ({ near: observer(root, NEAR, 'near'), ahead: observer(root, AHEAD, 'ahead') });
  if (!root) {
    inViewport ??= make();
    return inViewport;
  }
  let o = byScroller.get(root);
  if (!o) {
    o = make();
    byScroller.set(root, o);
  }
  return o;
}

function observe(el: Element): Watched {
  const seen = typeof IntersectionObserver === 'undefined';
  const w: Watched = { near: seen, ahead: seen, dirty: null };
  watched.set(el, w);
  if (seen) return w;
  const o = observersFor(el);
  o.near.observe(el);
  o.ahead.observe(el);
  return w;
}

/** Starts watching an element's picture; returns the function that stops it. */
export function watchPicture(el: Element): () => void {
  const o = typeof IntersectionObserver === 'undefined' ? null : observersFor(el);
  observe(el);
  return () => {
    o?.near.unobserve(el);
    o?.ahead.unobserve(el);
    watched.delete(el);
    due.delete(el);
    dueAhead.delete(el);
  };
}

/** The element's picture must be painted again by `job`: at once when in view, else once it is near. */
export function pictureChanged(el: Element, job: Job): void {
  const w = watched.get(el) ?? observe(el);
  w.dirty = () => {
    w.dirty = null;
    job();
  };
  place(el, w);
}
