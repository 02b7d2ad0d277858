// The root's prompts fed from the design and the sign-in state: whether the design holds anything
// worth keeping, and the desktop's cloud-backup prompt opening its dialog.
import type { WallStore } from '../../model';
import type { Auth } from '../../cloud';
import { canOpen, type Dialogs } from '../dialogs';
import { hasContent } from '../prompts/prompt-rules';
import { usePrompts, type Prompts } from '../prompts/use-prompts';

export function usePagePrompts(
  store: Pick<WallStore, 'wall' | 'fabrics'>,
  account: Pick<Auth, 'user' | 'loading'>,
  desktop: boolean,
  dialogs: Pick<Dialogs, 'open'>,
): { prompts: Prompts; content: boolean } {
  const { wall, fabrics } = store;
  const content = hasContent(wall, fabrics);
  const prompts = usePrompts({
    desktop,
    uid: account.user?.uid ?? null,
    accountLoading: account.loading,
    signInAvailable: canOpen('account'),
    content,
    blockCount: wall.blocks.length,
    fabricCount: fabrics.length,
    openCloudPrompt: () => dialogs.open('cloudPrompt'),
  });
  return { prompts, content };
}
