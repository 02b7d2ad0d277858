// Whether the user is in the middle of something: a pointer held down, a drag under way, or input
// a moment ago. The autosave waits for a pause before it writes a large design, so its write does
// not land on the frame that answers the user's next click.

export interface UserActivity {
  /** When the last input came (Date.now() clock); -Infinity before any. */
  lastInputAt(): number;
  /** A pointer is held down or a drag is under way. */
  gestureHeld(): boolean;
}

/** What a page that is never touched reports: the autosave then keeps to its plain delay. */
export const NO_ACTIVITY: UserActivity = {
  lastInputAt: () => Number.NEGATIVE_INFINITY,
  gestureHeld: () => false,
};

const INPUTS = ['pointerdown', 'pointermove', 'pointerup', 'keydown', 'wheel', 'dragover'] as const;
const RELEASES = ['pointerup', 'pointercancel'] as const;
const ENDS = ['dragend', 'drop', 'blur'] as const;

type Listen = (type: string, listener: (event: Event) => void) => void;

/**
 * Follows the input reaching `target` (the window). A press released outside the page may never
 * be seen, so a blur or a hidden page also ends it, and the autosave's own cap bounds the rest.
 */
export function watchUserActivity(
  target: Pick<Window, 'addEventListener' | 'removeEventListener'>,
  now: () => number = Date.now,
): UserActivity & { stop(): void } {
  let last = Number.NEGATIVE_INFINITY;
  const held = new Set<number>();
  let dragging = false;
  const handlers: [string, (event: Event) => void][] = [];
  const on = (type: string, listener: (event: Event) => void) => handlers.push([type, listener]);
  const pointerId = (event: Event) => (event as PointerEvent).pointerId ?? 0;
  const release = () => {
    held.clear();
    dragging = false;
  };

  for (const type of INPUTS)
    on(type, () => {
      last = now();
    });
  on('pointerdown', (event) => held.add(pointerId(event)));
  for (const type of RELEASES) on(type, (event) => held.delete(pointerId(event)));
  // An element dragged out of the page cancels its pointer: the drag holds on until it ends.
  on('dragstart', () => {
    dragging = true;
    last = now();
  });
  for (const type of ENDS)
    on(type, () => {
      if (type === 'blur') release();
      else dragging = false;
    });
  on('visibilitychange', release);

  const add: Listen = (type, listener) => target.addEventListener(type, listener, { capture: true, passive: true });
  for (const [type, listener] of handlers) add(type, listener);
  return {
    lastInputAt: () => last,
    gestureHeld: () => held.size > 0 || dragging,
    stop() {
      for (const [type, listener] of handlers) target.removeEventListener(type, listener, { capture: true });
    },
  };
}

let shared: UserActivity | null = null;

/** One watcher for the page, made on first use; a page without a window reports no activity. */
export function pageActivity(): UserActivity {
  if (shared) return shared;
  shared = typeof window === 'undefined' ? NO_ACTIVITY : watchUserActivity(window);
  return shared;
}
