// The one root of the web UI: it creates the design store for the current user scope and the
// interface state, and composes the page from them: the wall, the side panels and the tools get
// the design, the store's operations and the interface actions.
import { Suspense, useState } from 'react';
import type { BlockTemplate } from '../model';
import { useExports, useProjectFile } from '../sewing';
import { isDesktopHost } from '../host';
import type { StudioTab } from '../blocks';
import { CollabBar, useAuth, useCloudProjects, useCollaboration, useShareLinks } from '../cloud';
import { accountPanelProps } from './wiring/account';
import { useDesignSession } from './wiring/design-session';
import { canOpen, useDialogs, type DialogName } from './dialogs';
import { useInterfaceState } from './interface-state';
import { useUndoShortcuts } from './shortcuts';
import { wallHandlers } from './wiring/wall-handlers';
import {
  busyFinishActions,
  finishActionRunner,
  toggledBorder,
  toggledSashing,
  unavailableFinishActions,
} from './wiring/finish-actions';
import { AppHeader } from './layout/AppHeader';
import { Toolbar } from './layout/Toolbar';
import { LeftPanel } from './layout/LeftPanel';
import { DesignPanel } from './layout/DesignPanel';
import { ScrappyControls } from './layout/ScrappyControls';
import { FinishPanel } from './layout/FinishPanel';
import { SelectedBlockBar, SelectionCenter } from './wiring/selection-views';
import { SizePresets } from './layout/SizePresets';
import { applySizePreset, scaleToPreset } from './wiring/layout-starts';
import { FabricPrompts } from './prompts/FabricPrompts';
import { usePrompts } from './prompts/use-prompts';
import { hasContent, warnsOnModeChange } from './prompts/prompt-rules';
import type { AppMode } from './modes';
import { StorageNotice } from './layout/StorageNotice';
import { ToolLayer } from './ToolLayer';
import { Tool } from './tools/Tool';
import { WallView } from './WallView';
import { AppliqueLayer, AppliquePanel } from './applique';
import { RootBoundary } from './RootBoundary';
import { BlockPicker } from '../catalogue';
import { blockPickerProps } from './wiring/block-picker-props';
import { useFabricArea } from './wiring/fabric-area';
import { useCoachArea } from './wiring/coach-area';
import { UpdateBanner } from './update/UpdateBanner';
import { useStartLinks } from './wiring/use-start-links';
import { SharedBanners } from './layout/SharedBanners';
import { CollabLayer, useCollabWiring } from './wiring/collab-wiring';

/** What would open or run nothing in this build; fixed for the page's life. */
const UNAVAILABLE_FINISH_ACTIONS = unavailableFinishActions(canOpen);

export function App() {
  const account = useAuth();
  const desktop = isDesktopHost();
  const { store, designReady } = useDesignSession(account, desktop);
  const shares = useShareLinks(account.user);
  const startLinks = useStartLinks({ shares, store, designReady });
  const [shareBlock, setShareBlock] = useState<BlockTemplate | null>(null);
  // Live collaboration runs in a browser only: the desktop host's page has no address to share.
  const collab = useCollaboration(desktop ? null : account.user);
  useCollabWiring(collab, store);
  const cloudSync = useCloudProjects(account.user);
  const dialogs = useDialogs();
  const projectFile = useProjectFile();
  const exportsApi = useExports(store.wall, store.fabrics);
  const [ui, act] = useInterfaceState();

  useUndoShortcuts(store.undo, store.redo);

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
  const handlers = wallHandlers(store, ui.scrappyMode, ui.scrappyFabricIds);
  const fabricArea = useFabricArea(store, ui, act, desktop);
  const coachArea = useCoachArea(store, ui, act);
  /** The opener of a dialog, or nothing while the dialog is not part of this build. */
  const opener = (name: DialogName) => (canOpen(name) ? () => dialogs.open(name) : undefined);
  const openAccount = opener('account');
  const changeMode = (mode: AppMode) => {
    const check = { from: ui.activeMode, to: mode, signedIn: account.user !== null, content };
    if (!desktop && warnsOnModeChange({ ...check, hintDismissed: prompts.hintDismissed }))
      dialogs.open('unsavedWarning');
    act.setMode(mode);
  };
  const fabricPrompts = (
    <FabricPrompts prompts={prompts} onSeeAllTips={() => dialogs.open('help')} onSignIn={openAccount} />
  );
  const openStudio = canOpen('blockStudio')
    ? (tab: StudioTab) => {
        act.setStudioTab(tab);
        dialogs.open('blockStudio');
      }
    : undefined;

  const runFinishAction = finishActionRunner({
    store,
    openDialog: dialogs.open,
    exports: exportsApi,
    projectFile,
  });

  const contextBar = <SelectedBlockBar store={store} handlers={handlers} />;

  const leftPanelContent =
    ui.activeMode === 'design' ? (
      <DesignPanel
        sidebarTab={ui.sidebarTab}
        onTabChange={act.setSidebarTab}
        search={ui.search}
        onSearch={act.setSearch}
        contextBar={contextBar}
        blockPicker={
          <BlockPicker
            {...blockPickerProps({
              store,
              selectedTemplateId: ui.selectedTemplateId,
              chooseTemplate: act.chooseTemplate,
              search: ui.search,
              onShareBlock: account.user ? setShareBlock : openAccount && (() => openAccount()),
            })}
          />
        }
        onOpenStudio={openStudio}
        onOpenMosaic={opener('photoMosaic')}
        fabricTools={
          <>
            {fabricArea.tools}
            {fabricPrompts}
          </>
        }
        fabricLibrary={fabricArea.library}
        scrappyControls={
          fabrics.length > 1 && (
            <ScrappyControls
              scrappyMode={ui.scrappyMode}
              markedCount={ui.scrappyFabricIds.length}
              onToggle={act.toggleScrappy}
            />
          )
        }
        offerSignIn={desktop && !account.user}
        onSignIn={openAccount}
      />
    ) : ui.activeMode === 'finish' ? (
      <FinishPanel
        wall={wall}
        fabrics={fabrics}
        unavailable={UNAVAILABLE_FINISH_ACTIONS}
        busy={busyFinishActions(projectFile.busy, exportsApi.busy)}
        onAction={runFinishAction}
        onToggleSashing={() => store.setSashing(toggledSashing(wall.sashing))}
        onSashing={store.setSashing}
        onToggleBorder={() => store.setBorder(toggledBorder(wall.border))}
        onBorder={store.setBorder}
      />
    ) : (
      <>
        <AppliquePanel store={store} />
        {fabricArea.tools}
        {fabricPrompts}
        {fabricArea.library}
      </>
    );

  return (
    <RootBoundary>
      <div className="app">
        <UpdateBanner />
        <StorageNotice />
        <AppHeader
          account={account}
          canCollaborate={!desktop && account.user !== null && !collab.collabId}
          projectManager={
            <Suspense fallback={null}>
              <Tool
                name="ProjectManager"
                label="Projects"
                variant="inline"
                props={{
                  wall,
                  fabrics,
                  onLoadProject: store.loadProjectState,
                  onNewProject: store.newProject,
                  user: account.user,
                  cloudSync,
                  onSignInPrompt: () => dialogs.open('account'),
                }}
              />
            </Suspense>
          }
          onOpenStudio={openStudio && (() => openStudio('design'))}
          onOpenCommunity={opener('community')}
          onOpenCollab={opener('startCollab')}
          onOpenHelp={opener('help')}
          onOpenAccount={openAccount}
        />
        <CollabBar collab={collab} />
        <Toolbar
          activeMode={ui.activeMode}
          onModeChange={changeMode}
          wall={wall}
          sizePresets={
            <SizePresets
              hasBlocks={wall.blocks.length > 0}
              chosen={ui.sizePreset}
              onPreset={(p) => {
                act.chooseSizePreset(p.name);
                applySizePreset(store, wall.blockSizeInches, p);
              }}
              onScale={(p) => scaleToPreset(store, wall.blockSizeInches, p)}
            />
          }
          canUndo={store.canUndo}
          canRedo={store.canRedo}
          coachOn={ui.coachOn}
          onResize={store.resizeWall}
          onLayout={store.toggleLayout}
          onRotateQuilt={store.rotateQuilt}
          onBlockSize={store.setBlockSize}
          onOpenMathWizard={opener('quiltMath')}
          onToggleCoach={act.toggleCoach}
          onUndo={store.undo}
          onRedo={store.redo}
          onNew={store.newProject}
        />
        <div className="main-layout">
          <LeftPanel open={ui.panelOpen} onToggle={act.togglePanel}>
            {leftPanelContent}
          </LeftPanel>
          <SelectionCenter
            store={store}
            mode={ui.activeMode}
            layout={wall.layout}
            templateChosen={ui.selectedTemplateId !== null}
            onCancelPlacement={() => act.chooseTemplate(null)}
            wallBox={ui.wallBox}
            onWallBox={act.setWallBox}
            banners={
              <SharedBanners
                loading={shares.loading}
                banner={startLinks.sharedBanner}
                onDismiss={startLinks.dismissBanner}
                refusal={shares.refusal}
                onDismissRefusal={shares.dismissRefusal}
              />
            }
          >
            <CollabLayer collab={collab} rows={wall.rows} cols={wall.cols} />
            <WallView
              store={store}
              mode={ui.activeMode}
              selectedTemplateId={ui.selectedTemplateId}
              handlers={handlers}
            />
            {ui.activeMode === 'applique' && <AppliqueLayer store={store} wallBox={ui.wallBox} />}
          </SelectionCenter>
        </div>
        <ToolLayer
          store={store}
          dialogs={dialogs}
          studioTab={ui.studioTab}
          chooseTemplate={act.chooseTemplate}
          onDesignMode={() => act.setMode('design')}
          onSignIn={openAccount}
          onContinueWithoutSaving={prompts.dismissHint}
          account={accountPanelProps(account, dialogs.closer('account'))}
          shares={shares}
          shareBlock={account.user ? shareBlock : null}
          onShareBlockClose={() => setShareBlock(null)}
          collab={{
            collab,
            user: account.user,
            pendingCollabId: startLinks.pendingCollabId,
            setPendingCollabId: startLinks.setPendingCollabId,
            onSignIn: () => dialogs.open('account'),
          }}
        />
        {coachArea.panel}
      </div>
    </RootBoundary>
  );
}
