// The root's own dialogs and panels (no tool module behind them): help, starter templates,
// snapshots with their comparison panel, and the two prompts.
import { useRef } from 'react';
import type { ShareLinks } from '../../cloud';
import { useSnapshots, type WallStore } from '../../model';
import type { Dialogs } from '../dialogs';
import { applyStarterLayout } from '../wiring/layout-starts';
import { CloudPrompt } from '../prompts/CloudPrompt';
import { UnsavedWarning } from '../prompts/UnsavedWarning';
import { ComparePanel } from './ComparePanel';
import { HelpDialog } from './HelpDialog';
import { ShareLinkDialog } from './ShareLinkDialog';
import { SnapshotsDialog } from './SnapshotsDialog';
import { StarterTemplatesDialog } from './StarterTemplatesDialog';

interface ShellDialogsProps {
  store: WallStore;
  dialogs: Dialogs;
  /** Opens the account dialog; absent while sign-in is not part of the build. */
  onSignIn?: () => void;
  onContinueWithoutSaving?: () => void;
  shares: ShareLinks;
  signedIn: boolean;
}

export function ShellDialogs(props: ShellDialogsProps) {
  const { store, dialogs, onSignIn, onContinueWithoutSaving } = props;
  const { flags, close, closer } = dialogs;
  // Held here, where it lives as long as the page: the comparison stays while the dialog is closed.
  const snapshots = useSnapshots();
  // The starter layout's blocks go in 50 ms later, through the store as it stands then.
  const latest = useRef(store);
  latest.current = store;
  const compared = snapshots.compareSnapshot;
  return (
    <>
      {flags.starterTemplates && (
        <StarterTemplatesDialog
          onApply={(layout) => applyStarterLayout(() => latest.current, layout, closer('starterTemplates'))}
          onClose={closer('starterTemplates')}
        />
      )}
      {flags.snapshots && (
        <SnapshotsDialog
          snapshots={snapshots}
          wall={store.wall}
          fabrics={store.fabrics}
          onLoad={(s) => {
            store.loadProjectState(s.wall, s.fabrics);
            close('snapshots');
          }}
          onClose={closer('snapshots')}
        />
      )}
      {compared && <ComparePanel snapshot={compared} onClose={() => snapshots.setCompareId(null)} />}
      {flags.shareLink && (
        <ShareLinkDialog
          shares={props.shares}
          signedIn={props.signedIn}
          wall={store.wall}
          fabrics={store.fabrics}
          onClose={closer('shareLink')}
          onSignIn={
            onSignIn &&
            (() => {
              close('shareLink');
              onSignIn();
            })
          }
        />
      )}
      {flags.help && <HelpDialog onClose={closer('help')} />}
      {flags.unsavedWarning && (
        <UnsavedWarning onClose={closer('unsavedWarning')} onSignIn={onSignIn} onContinue={onContinueWithoutSaving} />
      )}
      {flags.cloudPrompt && <CloudPrompt onClose={closer('cloudPrompt')} onSignIn={onSignIn} />}
    </>
  );
}
