// One look for a control whose tool is not part of this build yet: disabled, with a title that
// says so. The control takes its handler from the shell; no handler means nothing to open yet,
// so the control enables itself the day its tool lands and the shell hands one over.

export const NOT_AVAILABLE_YET = 'Not available yet';

export interface Offer {
  onClick?: () => void;
  disabled: boolean;
  title?: string;
}

/** A button's click, disabled state and title: its own title (if any) while it has a handler. */
export function offer(onClick: (() => void) | undefined, title?: string): Offer {
  return onClick ? { onClick, disabled: false, title } : { disabled: true, title: NOT_AVAILABLE_YET };
}
