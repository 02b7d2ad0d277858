// The block picker's share action: signed in, it opens the share dialog on the chosen block;
// signed out, it opens the account dialog (or is not offered while sign-in is not in the build).
import { useState } from 'react';
import type { BlockTemplate } from '../../model';

export interface BlockSharing {
  /** The block whose share dialog is open, only while signed in. */
  shareBlock: BlockTemplate | null;
  onShareBlock?: (template: BlockTemplate) => void;
  closeShareBlock: () => void;
}

export function useBlockSharing(signedIn: boolean, openAccount: (() => void) | undefined): BlockSharing {
  const [shareBlock, setShareBlock] = useState<BlockTemplate | null>(null);
  return {
    shareBlock: signedIn ? shareBlock : null,
    onShareBlock: signedIn ? setShareBlock : openAccount && (() => openAccount()),
    closeShareBlock: () => setShareBlock(null),
  };
}
