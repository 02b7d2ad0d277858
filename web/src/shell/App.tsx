// The one root of the web UI: it creates the design store for the current user scope and the
// interface state, and composes the page from them: the wall, the side panels and the tools get
// what the controller layer (`wiring/`) makes of the design, the store and the interface actions.
import { useMemo } from 'react';
import { useExports, useProjectFile } from '../sewing';
import { isDesktopHost } from '../host';
import { CollabBar, useAuth, useShareLinks } from '../cloud';
import { accountPanelProps } from './wiring/account';
import { useDesignSession } from './wiring/design-session';
import { useDialogs } from './dialogs';
import { useInterfaceState } from './interface-state';
import { useUndoShortcuts } from './shortcuts';
import { wallHandlers } from './wiring/wall-handlers';
import { AppHeader } from './layout/AppHeader';
import { Toolbar } from './layout/Toolbar';
import { LeftPanel } from './layout/LeftPanel';
import { SelectionCenter } from './wiring/selection-views';
import { LeftPanelContent } from './wiring/left-panel-content';
import { pageOpeners } from './wiring/page-openers';
import { usePagePrompts } from './wiring/page-prompts';
import { ProjectsMenu, SizePresetControls } from './wiring/page-parts';
import { StorageNotice } from './layout/StorageNotice';
import { ToolLayer } from './ToolLayer';
import { WallView } from './WallView';
import { AppliqueLayer } from './applique';
import { RootBoundary } from './RootBoundary';
import { useFabricArea } from './wiring/fabric-area';
import { useCoachArea } from './wiring/coach-area';
import { UpdateBanner } from './update/UpdateBanner';
import { useStartLinks } from './wiring/use-start-links';
import { SharedBanners } from './layout/SharedBanners';
import { CollabLayer, usePageCollaboration } from './wiring/collab-wiring';
import { useBlockSharing } from './wiring/share-block';

export function App() {
  const account = useAuth();
  const desktop = isDesktopHost();
  const { store, designReady } = useDesignSession(account, desktop);
  const shares = useShareLinks(account.user);
  const startLinks = useStartLinks({ shares, store, designReady });
  const collab = usePageCollaboration(account.user, desktop, store);
  const dialogs = useDialogs();
  const projectFile = useProjectFile();
  const exportsApi = useExports(store.wall, store.fabrics);
  const [ui, act] = useInterfaceState();

  useUndoShortcuts(store.undo, store.redo);

  const { wall } = store;
  const { prompts, content } = usePagePrompts(store, account, desktop, dialogs);
  const { scrappyMode, scrappyFabricIds } = ui;
  // The same handlers while the design and the scrappy marks stay, so the wall skips a mode tab.
  const handlers = useMemo(
    () => wallHandlers(store, scrappyMode, scrappyFabricIds),
    [store, scrappyMode, scrappyFabricIds],
  );
  const fabricArea = useFabricArea(store, ui, act, desktop);
  const coachArea = useCoachArea(store, ui, act);
  const openers = pageOpeners({
    dialogs,
    act,
    mode: ui.activeMode,
    desktop,
    signedIn: account.user !== null,
    content,
    hintDismissed: prompts.hintDismissed,
  });
  const { opener, openAccount, openStudio } = openers;
  const sharing = useBlockSharing(account.user !== null, openAccount);

  return (
    <RootBoundary>
      <div className="app">
        <UpdateBanner />
        <StorageNotice />
        <AppHeader
          account={account}
          canCollaborate={!desktop && account.user !== null && !collab.collabId}
          projectManager={
            <ProjectsMenu store={store} user={account.user} onSignInPrompt={() => dialogs.open('account')} />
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
          onModeChange={openers.changeMode}
          wall={wall}
          sizePresets={
            <SizePresetControls store={store} chosen={ui.sizePreset} chooseSizePreset={act.chooseSizePreset} />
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
            <LeftPanelContent
              store={store}
              ui={ui}
              act={act}
              dialogs={dialogs}
              openers={openers}
              handlers={handlers}
              fabricArea={fabricArea}
              prompts={prompts}
              onShareBlock={sharing.onShareBlock}
              offerSignIn={desktop && !account.user}
              projectFile={projectFile}
              exports={exportsApi}
            />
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
          shareBlock={sharing.shareBlock}
          onShareBlockClose={sharing.closeShareBlock}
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
