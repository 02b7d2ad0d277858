// The dialogs and floating panels above the page, in their drawing order. Tool modules load on
// first use, each mounted from its row of the tool table; while one loads, everything inside its
// suspense boundary shows nothing, and a module that cannot be loaded shows a short notice in its
// place (ToolBoundary). The shared boundary runs from the first tool of the table to the last
// (the account panel); the community panel and the dialogs drawn after it stay on screen while a
// tool is still loading.
import { Suspense, useCallback, useEffect, useRef } from 'react';
import { useWallSelection, type BlockTemplate, type WallStore } from '../model';
import { BLOCK_TEMPLATES } from '../catalogue';
import { ShoppingList } from '../sewing';
import { ColorPaletteExplorer } from '../coach';
import type { StudioTab } from '../blocks';
import { useCommunity, type AccountPanelProps, type ShareLinks } from '../cloud';
import { isDesktopHost, listenForDroppedPhotos } from '../host';
import { ask } from '../ui';
import { canOpen, dialogNamed, type Dialogs } from './dialogs';
import { Tool } from './tools/Tool';
import { hasTool } from './tools/registry';
import { TOOL_TABLE, type ToolContext, type ToolDialogName, type ToolRow } from './tools/tool-table';
import { ShellDialogs } from './panels/ShellDialogs';
import { ShareBlockDialog } from './panels/ShareBlockDialog';
import { CollabWindows, type CollabWindowsProps } from './wiring/collab-wiring';

interface ToolLayerProps {
  store: WallStore;
  dialogs: Dialogs;
  studioTab: StudioTab;
  chooseTemplate: (id: string | null) => void;
  onDesignMode: () => void;
  /** Opens the account dialog, for the prompts' sign-in buttons; absent while sign-in is not built. */
  onSignIn?: () => void;
  onContinueWithoutSaving?: () => void;
  /** The account window's props. */
  account: AccountPanelProps;
  shares: ShareLinks;
  /** The block the picker's share action chose, while its dialog is open. */
  shareBlock?: BlockTemplate | null;
  onShareBlockClose?: () => void;
  /** The session and the pending join, for the start and join windows. */
  collab: Omit<CollabWindowsProps, 'store' | 'startOpen' | 'onCloseStart'>;
}

const SHARED_ROWS = TOOL_TABLE.filter((row) => row.boundary !== 'apart');
const APART_ROWS = TOOL_TABLE.filter((row) => row.boundary === 'apart');

export function ToolLayer(props: ToolLayerProps) {
  const { store, dialogs, account } = props;
  const { flags, closer } = dialogs;
  const { wall, fabrics } = store;
  // The Block Studio shows the selected fabric: followed here, since the root no longer renders on a selection.
  const selection = useWallSelection(store);
  const community = useCommunity(account.user ?? null);
  // The desktop's web view keeps a photo dropped from another program out of the drop; the host
  // sends it on its own, so the page listens from the time the mosaic is first shown.
  useEffect(() => {
    if (flags.photoMosaic && isDesktopHost()) listenForDroppedPhotos();
  }, [flags.photoMosaic]);

  const page: Omit<ToolContext, 'close'> = {
    store,
    selectedFabricId: selection.selectedFabricId,
    wall,
    fabrics,
    templates: [...BLOCK_TEMPLATES, ...(wall.customTemplates ?? [])],
    studioTab: props.studioTab,
    account,
    chooseTemplate: props.chooseTemplate,
    onDesignMode: props.onDesignMode,
    open: (name) => dialogs.open(dialogNamed(name)),
    closer: (name) => closer(dialogNamed(name)),
    canOpen: (name) => canOpen(dialogNamed(name)),
  };
  const place = (row: ToolRow<ToolDialogName>) =>
    flags[row.dialog] && <ToolPlace key={row.dialog} row={row} context={{ ...page, close: closer(row.dialog) }} />;

  return (
    <>
      {/* Drawn before the account window, which must come up above a signed-out join. */}
      <CollabWindows
        {...props.collab}
        store={store}
        startOpen={flags.startCollab}
        onCloseStart={closer('startCollab')}
      />
      <Suspense fallback={null}>{SHARED_ROWS.map(place)}</Suspense>
      {APART_ROWS.map(place)}
      {flags.shoppingList && <ShoppingList wall={wall} fabrics={fabrics} onClose={closer('shoppingList')} />}
      <ShellDialogs
        store={store}
        dialogs={dialogs}
        onSignIn={props.onSignIn}
        onContinueWithoutSaving={props.onContinueWithoutSaving}
        shares={props.shares}
        signedIn={!!account.user}
      />
      {flags.colorPalette && <ColorPaletteExplorer fabrics={fabrics} onClose={closer('colorPalette')} />}
      {props.shareBlock && props.onShareBlockClose && (
        <ShareBlockDialog
          template={props.shareBlock}
          publishBlock={community.publishBlock}
          onClose={props.onShareBlockClose}
        />
      )}
    </>
  );
}

/** One tool in its place: framed when it is a tab, in its own boundary where its row says so. */
function ToolPlace({ row, context }: { row: ToolRow; context: ToolContext }) {
  const close = useGuardedClose(row.askBeforeClose, context.close);
  // A frame with nothing in it would be an empty dialog.
  if (row.frame && !hasTool(row.tool, row.module)) return null;
  const props = { ...row.props(context), ...close.props, ...row.result?.(context) } as never;
  const tool = row.frame ? (
    row.frame(
      <Tool name={row.tool} label={row.label} module={row.module} variant="inline" props={props} />,
      close.close,
    )
  ) : (
    <Tool name={row.tool} label={row.label} module={row.module} onClose={close.close} props={props} />
  );
  return row.boundary ? <Suspense fallback={null}>{tool}</Suspense> : tool;
}

/**
 * The close of a tool whose row asks before dropping work: the tool reports through `onWork`
 * whether it holds work not yet saved, and closing then asks first. A save still closes at once.
 */
function useGuardedClose(question: string | undefined, close: () => void) {
  const held = useRef(false);
  const onWork = useCallback((holds: boolean) => {
    held.current = holds;
  }, []);
  if (!question) return { close, props: {} };
  return {
    close: () => {
      if (!held.current) close();
      else void ask(question).then((yes) => yes && close());
    },
    props: { onWork },
  };
}
