// What the page's controls open: a dialog's opener exists only while the dialog is part of this
// build (so its control is drawn disabled), the Block Studio opens on the tab asked for, and a
// change of mode warns about unsaved work where the prompt rules say so.
import type { StudioTab } from '../../blocks';
import { canOpen, type DialogName, type Dialogs } from '../dialogs';
import type { InterfaceActions } from '../interface-state';
import type { AppMode } from '../modes';
import { warnsOnModeChange } from '../prompts/prompt-rules';

export interface PageOpenerInputs {
  dialogs: Pick<Dialogs, 'open'>;
  act: Pick<InterfaceActions, 'setMode' | 'setStudioTab'>;
  mode: AppMode;
  desktop: boolean;
  signedIn: boolean;
  /** Whether the design holds anything worth keeping. */
  content: boolean;
  hintDismissed: boolean;
}

export interface PageOpeners {
  /** The opener of a dialog, or nothing while the dialog is not part of this build. */
  opener: (name: DialogName) => (() => void) | undefined;
  openAccount: (() => void) | undefined;
  openStudio: ((tab: StudioTab) => void) | undefined;
  changeMode: (mode: AppMode) => void;
}

export function pageOpeners(p: PageOpenerInputs): PageOpeners {
  const { dialogs, act } = p;
  const opener = (name: DialogName) => (canOpen(name) ? () => dialogs.open(name) : undefined);
  const changeMode = (mode: AppMode) => {
    const check = { from: p.mode, to: mode, signedIn: p.signedIn, content: p.content };
    if (!p.desktop && warnsOnModeChange({ ...check, hintDismissed: p.hintDismissed })) dialogs.open('unsavedWarning');
    act.setMode(mode);
  };
  const openStudio = canOpen('blockStudio')
    ? (tab: StudioTab) => {
        act.setStudioTab(tab);
        dialogs.open('blockStudio');
      }
    : undefined;
  return { opener, openAccount: opener('account'), openStudio, changeMode };
}
