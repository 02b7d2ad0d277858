// The one root of the web UI: it creates the design store for the current user scope and the
// interface state, and composes the page from them: the wall, the side panels and the tools get
// the design, the store's operations and the interface actions.
import { Suspense, useRef } from 'react';
import { createEmptyWall, useWallStore, type Fabric, type Wall } from '../model';
import { useProjectFile } from '../sewing';
import { isDesktopHost } from '../host';
import type { StudioTab } from '../blocks';
import { useAuth, useCloudProjects } from '../cloud';
import { accountPanelProps } from './account';
import { useSignInScope } from './sign-in-scope';
import { canOpen, useDialogs, type DialogName } from './dialogs';
import { useInterfaceState } from './interface-state';
import { useUndoShortcuts } from './shortcuts';
import { wallHandlers } from './wall-handlers';
import { FINISH_DIALOGS, toggledBorder, toggledSashing, unavailableFinishActions } from './finish-actions';
import { AppHeader } from './layout/AppHeader';
import { Toolbar } from './layout/Toolbar';
import { LeftPanel } from './layout/LeftPanel';
import { DesignPanel } from './layout/DesignPanel';
import { BlockContextBar } from './layout/BlockContextBar';
import { ScrappyControls } from './layout/ScrappyControls';
import { FinishPanel } from './layout/FinishPanel';
import { CenterPanel } from './layout/CenterPanel';
import { StorageNotice } from './layout/StorageNotice';
import type { FinishAction } from './layout/finish-tools';
import { ToolLayer } from './ToolLayer';
import { Tool } from './tools/Tool';
import { WallView } from './WallView';
import { RootBoundary } from './RootBoundary';

/** What would open or run nothing in this build; fixed for the page's life. */
const UNAVAILABLE_FINISH_ACTIONS = unavailableFinishActions(canOpen);
/** While a project file is being saved or opened, the file actions wait. */
const FILE_ACTIONS: ReadonlySet<FinishAction> = new Set(['saveFile', 'openFile']);
const NONE: ReadonlySet<FinishAction> = new Set();

export function App() {
  const account = useAuth();
  const desktop = isDesktopHost();
  const design = useRef<() => { wall: Wall; fabrics: Fabric[] }>(() => ({ wall: createEmptyWall(), fabrics: [] }));
  const store = useWallStore(useSignInScope(account.user, () => design.current(), desktop));
  design.current = () => ({ wall: store.wall, fabrics: store.fabrics });
  const cloudSync = useCloudProjects(account.user);
  const dialogs = useDialogs();
  const projectFile = useProjectFile();
  const [ui, act] = useInterfaceState();

  useUndoShortcuts(store.undo, store.redo);

  const { wall, fabrics } = store;
  const handlers = wallHandlers(store, ui.scrappyMode, ui.scrappyFabricIds);
  /** The opener of a dialog, or nothing while the dialog is not part of this build. */
  const opener = (name: DialogName) => (canOpen(name) ? () => dialogs.open(name) : undefined);
  const openAccount = opener('account');
  const openStudio = canOpen('blockStudio')
    ? (tab: StudioTab) => {
        act.setStudioTab(tab);
        dialogs.open('blockStudio');
      }
    : undefined;

  const runFinishAction = (action: FinishAction) => {
    const dialog = FINISH_DIALOGS[action];
    if (dialog) dialogs.open(dialog);
    // Failures of the project file are already reported to the user by the hook.
    if (action === 'saveFile') projectFile.exportProject('quilt-design', wall, fabrics).catch(() => {});
    if (action === 'openFile') {
      projectFile.importProject().then(
        (design) => design && store.loadProjectState(design.wall, design.fabrics),
        () => {},
      );
    }
  };

  const selectedBlockId = store.selectedBlockId;
  const contextBar = selectedBlockId && (
    <BlockContextBar
      onRotate={() => store.rotateBlock(selectedBlockId)}
      onFlip={(axis) => store.flipBlock(selectedBlockId, axis)}
      onReset={() => store.resetBlock(selectedBlockId)}
      onDuplicate={handlers.duplicateToNextEmpty}
      onStamp={() => store.stampBlockToAll(selectedBlockId)}
      onRemove={handlers.removeSelectedBlock}
    />
  );

  const leftPanelContent =
    ui.activeMode === 'design' ? (
      <DesignPanel
        sidebarTab={ui.sidebarTab}
        onTabChange={act.setSidebarTab}
        search={ui.search}
        onSearch={act.setSearch}
        contextBar={contextBar}
        blockPicker={null}
        onOpenStudio={openStudio}
        onOpenMosaic={opener('photoMosaic')}
        fabricTools={null}
        fabricLibrary={null}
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
        busy={projectFile.busy ? FILE_ACTIONS : NONE}
        onAction={runFinishAction}
        onToggleSashing={() => store.setSashing(toggledSashing(wall.sashing))}
        onSashing={store.setSashing}
        onToggleBorder={() => store.setBorder(toggledBorder(wall.border))}
        onBorder={store.setBorder}
      />
    ) : null;

  return (
    <RootBoundary>
      <div className="app">
        <StorageNotice />
        <AppHeader
          account={account}
          canCollaborate={!desktop && account.user !== null}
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
        <Toolbar
          activeMode={ui.activeMode}
          onModeChange={act.setMode}
          wall={wall}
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
          <CenterPanel
            mode={ui.activeMode}
            layout={wall.layout}
            view={ui.view}
            fabricSelected={store.selectedFabricId !== null}
            blockSelected={store.selectedBlockId !== null}
            templateChosen={ui.selectedTemplateId !== null}
            onCancelPlacement={() => act.chooseTemplate(null)}
            wallBox={ui.wallBox}
            onWallBox={act.setWallBox}
          >
            <WallView
              store={store}
              mode={ui.activeMode}
              selectedTemplateId={ui.selectedTemplateId}
              handlers={handlers}
            />
          </CenterPanel>
        </div>
        <ToolLayer
          store={store}
          dialogs={dialogs}
          studioTab={ui.studioTab}
          chooseTemplate={act.chooseTemplate}
          onDesignMode={() => act.setMode('design')}
          account={accountPanelProps(account, dialogs.closer('account'))}
        />
      </div>
    </RootBoundary>
  );
}
