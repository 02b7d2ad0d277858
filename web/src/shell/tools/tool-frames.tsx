// The dialogs of the tools drawn as tabs, which have no dialog of their own.
import type { ReactNode } from 'react';
import { DialogFrame } from '../../ui';

/** How a tool drawn as a tab sits in a dialog of its own. */
export type ToolFrame = (tool: ReactNode, onClose: () => void) => ReactNode;

export const workshopFrame: ToolFrame = (tool, onClose) => (
  <DialogFrame title="Color Workshop" className="dialog-box color-workshop-modal" onClose={onClose}>
    {tool}
  </DialogFrame>
);

// Paper piecing keeps the look of the tab it frames: a smaller heading and button, and no dialog role.
const PAPER_PIECING_HEADER = {
  className: 'paper-piecing-header',
  heading: <h3>Foundation Paper Piecing</h3>,
  closeClassName: 'btn btn-sm',
};

export const paperPiecingFrame: ToolFrame = (tool, onClose) => (
  <DialogFrame
    title="Foundation Paper Piecing"
    className="dialog-box paper-piecing-modal"
    role="none"
    header={PAPER_PIECING_HEADER}
    bodyClassName="paper-piecing-body"
    onClose={onClose}
  >
    {tool}
  </DialogFrame>
);
