// The frame of the two prompts: a dimmed overlay (a click on it closes and keeps nothing) around a
// small box; clicks inside the box stay there.
import type { ReactNode } from 'react';

export function PromptFrame({ label, onClose, children }: { label: string; onClose: () => void; children: ReactNode }) {
  return (
    // biome-ignore lint/a11y/useKeyWithClickEvents lint/a11y/noStaticElementInteractions: a pointer click beside the box dismisses it; the buttons are the keyboard's way out
    <div
      className="unsaved-warning-overlay"
      onClick={(e) => {
        if (e.target === e.currentTarget) onClose();
      }}
    >
      <div className="unsaved-warning-modal" role="alertdialog" aria-label={label}>
        {children}
      </div>
    </div>
  );
}
