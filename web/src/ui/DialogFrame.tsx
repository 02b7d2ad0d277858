// The one frame every dialog is drawn in: a dimmed overlay that closes the dialog when clicked
// beside the box, and usually a header row with the heading and a close button. The frame's own
// classes are the neutral `dialog-*` ones of `dialog.css`; a dialog with a look of its own names
// its box (and, where it differs, its header row and close button) with classes of its room.
import type { ReactNode } from 'react';
import './dialog.css';

export interface DialogHeader {
  /** Class of the header row; "dialog-header" unless given. */
  className?: string;
  /** What the row shows before the close button; `<h2>{title}</h2>` unless given. */
  heading?: ReactNode;
  /** Class of the close button; "dialog-close" unless given. */
  closeClassName?: string;
  /** Words on the close button in place of "×" (then they name it, with no separate label). */
  closeText?: string;
  /** What the header button does when it is not "close" (a view's way back). */
  onButton?: () => void;
}

/** Where the overlay sits on the page's stacking ladder. */
export type DialogLayer = 'dialog' | 'window' | 'prompt';

export interface DialogFrameProps {
  /** The dialog's name: the default heading and what assistive technology announces. */
  title: string;
  /** "dialog" unless given: "window" for windows over dialogs, "prompt" for the shell's prompts. */
  layer?: DialogLayer;
  /** Whether a printout shows the dialog in the page's flow (tool dialogs; the default on the dialog layer). */
  printable?: boolean;
  /** A class of the dialog's room on the overlay, for a layer or dimming of its own. */
  overlayClassName?: string;
  /** The box's classes; "dialog-box" (the standard box) unless given. */
  className?: string;
  /** "alertdialog" for notices; "none" leaves the box without a role and a name. */
  role?: 'dialog' | 'alertdialog' | 'none';
  /** Marks the box as modal for assistive technology (`aria-modal`). */
  modal?: boolean;
  /** The header row, or `false` when the children bring their own heading. */
  header?: DialogHeader | false;
  /** Class of the element around the children; `null` puts them straight into the box. */
  bodyClassName?: string | null;
  /** Drawn after the body, inside the box (a bar of actions). */
  footer?: ReactNode;
  onClose?: () => void;
  children: ReactNode;
}

function overlayClasses(layer: DialogLayer, printable: boolean, extra?: string): string {
  return ['dialog-overlay', layer !== 'dialog' && `dialog-${layer}`, printable && 'dialog-printable', extra]
    .filter(Boolean)
    .join(' ');
}

function HeaderRow({ header, title, onClose }: { header: DialogHeader; title: string; onClose?: () => void }) {
  const text = header.closeText;
  return (
    <div className={header.className ?? 'dialog-header'}>
      {header.heading ?? <h2>{title}</h2>}
      <button
        type="button"
        className={header.closeClassName ?? 'dialog-close'}
        onClick={header.onButton ?? onClose}
        aria-label={text === undefined ? 'Close' : undefined}
      >
        {text ?? '×'}
      </button>
    </div>
  );
}

/** A dialog with a dimmed overlay that closes it; clicks inside the box do not. */
export function DialogFrame({
  title,
  layer = 'dialog',
  printable = layer === 'dialog',
  overlayClassName,
  className = 'dialog-box',
  role = 'dialog',
  modal = false,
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
      className={overlayClasses(layer, printable, overlayClassName)}
      onClick={(e) => {
        // Only a click on the overlay itself: clicks inside the box bubble here and are not a dismissal.
        if (e.target === e.currentTarget) onClose?.();
      }}
    >
      <div className={className} {...named} {...(modal ? { 'aria-modal': true } : {})}>
        {header && <HeaderRow header={header} title={title} onClose={onClose} />}
        {bodyClassName === null ? children : <div className={bodyClassName}>{children}</div>}
        {footer}
      </div>
    </div>
  );
}
