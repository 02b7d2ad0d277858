// The frame of the two prompts: the dialog frame on the prompts' layer (a click on the overlay
// closes and keeps nothing) around a small box; clicks inside the box stay there.
import type { ReactNode } from 'react';
import { DialogFrame } from '../../ui';

export function PromptFrame({ label, onClose, children }: { label: string; onClose: () => void; children: ReactNode }) {
  return (
    <DialogFrame
      title={label}
      layer="prompt"
      className="unsaved-warning-modal"
      role="alertdialog"
      header={false}
      bodyClassName={null}
      onClose={onClose}
    >
      {children}
    </DialogFrame>
  );
}
