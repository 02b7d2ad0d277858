// The one frame every dialog is drawn in: a dimmed overlay that closes the dialog when clicked
// beside the box, and usually a header row with the heading and a close button. The class
// names differ per dialog because the stylesheet and the browser journeys know each by them, so
// they are props here rather than one fixed look.
import type { ReactNode } from 'react';

export interface DialogHeader {
  /** Class of the header row; "yardage-header" unless given. */
  className?: string;
  /** What the row shows before the close button; `<h2>{title}</h2>` unless given. */
  heading?: ReactNode;
  /** Class of the close button; "gpicker-close" unless given. */
  closeClassName?: string;
}

export interface DialogFrameProps {
  /** The dialog's name: the default heading and what assistive technology announces. */
  title: string;
  /** "yardage-overlay" for tool dialogs, "modal-overlay" for the small ones. */
  overlay?: 'yardage-overlay' | 'modal-overlay';
  /** The box's classes; "yardage-modal" for tool dialogs. */
  className?: string;
  /** "alertdialog" for notices; "none" leaves the box without a role and a name. */
  role?: 'dialog' | 'alertdialog' | 'none';
  /** The header row, or `false` when the children bring their own heading. */
  header?: DialogHeader | false;
  /** Class of the element around the children; `null` puts them straight into the box. */
  bodyClassName?: string | null;
  /** Drawn after the body, inside the box (a bar of actions). */
  footer?: ReactNode;
  onClose?: () => void;
  children: ReactNode;
}

/** A dialog with a dimmed overlay that closes it; clicks inside the box do not. */
export function DialogFrame({
  title,
  overlay = 'yardage-overlay',
  className = 'yardage-modal',
  role = 'dialog',
  header = {},
  bodyClassName = 'dialog-body',
  footer,
  onClose,
  children,
}: DialogFrameProps) {
  const named = role === 'none' ? {} : { role, 'aria-label': title };
  return (
    // biome-ignore lint/a11y/useKeyWithClickEvents lint/a11y/noStaticElementInteractions: a pointer click beside the box dismisses it; the close button is the keyboard's way out
    <div
      className={overlay}
      onClick={(e) => {
        // Only a click on the overlay itself: clicks inside the box bubble here and are not a dismissal.
        if (e.target === e.currentTarget) onClose?.();
      }}
    >
      <div className={className} {...named}>
        {header && (
          <div className={header.className ?? 'yardage-header'}>
            {header.heading ?? <h2>{title}</h2>}
            <button
              type="button"
              className={header.closeClassName ?? 'gpicker-close'}
              onClick={onClose}
              aria-label="Close"
            >
              ×
            </button>
          </div>
        )}
        {bodyClassName === null ? children : <div className={bodyClassName}>{children}</div>}
        {footer}
      </div>
    </div>
  );
}
