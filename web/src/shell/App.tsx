// The one root of the web UI: it owns the design store for the current user scope and every
// piece of interface state, lays out the page and hands the design and the store's operations
// down to the wall, the side panels and the tools.
import { Suspense, useState } from 'react';
import { useWallStore } from '../model';
import { useProjectFile } from '../sewing';
import { isDesktopHost } from '../host';
import { useAccount } from './account';
import { useDialogs } from './dialogs';
import type { AppMode, SidebarTab } from './modes';
import { useViewState } from './view';
import { useUndoShortcuts } from './shortcuts';
import { wallHandlers } from './wall-handlers';
import { toggledBorder, toggledSashing } from './finish-actions';
import { AppHeader } from './layout/AppHeader';
import { Toolbar } from './layout/Toolbar';
import { LeftPanel } from './layout/LeftPanel';
import { DesignPanel } from './layout/DesignPanel';
import { BlockContextBar } from './layout/BlockContextBar';
import { ScrappyControls } from './layout/ScrappyControls';
import { FinishPanel } from './layout/FinishPanel';
import { CenterPanel, type WallBox } from './layout/CenterPanel';
import type { FinishAction } from './layout/finish-tools';
import { ToolLayer } from './ToolLayer';
import { Tool } from './tools/Tool';
import { WallView } from './WallView';

export function App() {
  const account = useAccount();
  const store = useWallStore(account.user?.uid);
  const dialogs = useDialogs();
  const projectFile = useProjectFile();
  const [view] = useViewState();
  const [activeMode, setActiveMode] = useState<AppMode>('design');
  const [sidebarTab, setSidebarTab] = useState<SidebarTab>('blocks');
  const [search, setSearch] = useState('');
  const [panelOpen, setPanelOpen] = useState(true);
  const [selectedTemplateId, setSelectedTemplateId] = useState<string | null>(null);
  const [scrappyMode, setScrappyMode] = useState(false);
  const [scrappyFabricIds, setScrappyFabricIds] = useState<string[]>([]);
  const [wallBox, setWallBox] = useState<WallBox>({ width: 0, height: 0 });
  const [coachOn, setCoachOn] = useState(false);
  const [, setDismissedTipIds] = useState<ReadonlySet<string>>(new Set());
  const [studioTab, setStudioTab] = useState('design');

  useUndoShortcuts(store.undo, store.redo);

  const desktop = isDesktopHost();
  const { wall, fabrics } = store;
  const handlers = wallHandlers(store, scrappyMode, scrappyFabricIds);
  const openAccount = () => dialogs.open('account');
  const openStudio = (tab: string) => {
    setStudioTab(tab);
    dialogs.open('blockStudio');
  };

  const changeTab = (tab: SidebarTab) => {
    if (tab !== sidebarTab) setSearch('');
    setSidebarTab(tab);
  };

  const toggleScrappy = () => {
    if (scrappyMode) setScrappyFabricIds([]);
    setScrappyMode(!scrappyMode);
  };

  const runFinishAction = (action: FinishAction) => {
    const opens: Partial<Record<FinishAction, Parameters<typeof dialogs.open>[0]>> = {
      yardage: 'yardage', cutList: 'cutList', shoppingList: 'shoppingList', assembly: 'assembly',
      paperPiecing: 'paperPiecing', snapshots: 'snapshots', shareLink: 'shareLink', designBlock: 'blockDesigner',
      templates: 'starterTemplates', tracePattern: 'patternTracer', colorWorkshop: 'colorWorkshop', colorPalette: 'colorPalette',
    };
    const dialog = opens[action];
    if (dialog) dialogs.open(dialog);
    // Failures of the project file are already reported to the user by the hook.
    if (action === 'saveFile') projectFile.exportProject('quilt-design', wall, fabrics).catch(() => {});
    if (action === 'openFile') {
      projectFile.importProject().then((design) => design && store.loadProjectState(design.wall, design.fabrics), () => {});
    }
  };

  const contextBar = store.selectedBlockId && (
    <BlockContextBar
      onRotate={() => store.rotateBlock(store.selectedBlockId!)}
      onFlip={(axis) => store.flipBlock(store.selectedBlockId!, axis)}
      onReset={() => store.resetBlock(store.selectedBlockId!)}
      onDuplicate={handlers.duplicateToNextEmpty}
      onStamp={() => store.stampBlockToAll(store.selectedBlockId!)}
      onRemove={handlers.removeSelectedBlock}
    />
  );

  const leftPanelContent =
    activeMode === 'design' ? (
      <DesignPanel
        sidebarTab={sidebarTab}
        onTabChange={changeTab}
        search={search}
        onSearch={setSearch}
        contextBar={contextBar}
        blockPicker={null}
        onOpenStudio={openStudio}
        onOpenMosaic={() => dialogs.open('photoMosaic')}
        fabricTools={null}
        fabricLibrary={null}
        scrappyControls={fabrics.length > 1 && (
          <ScrappyControls scrappyMode={scrappyMode} markedCount={scrappyFabricIds.length} onToggle={toggleScrappy} />
        )}
        offerSignIn={desktop && !account.user}
        onSignIn={openAccount}
      />
    ) : activeMode === 'finish' ? (
      <FinishPanel
        wall={wall}
        fabrics={fabrics}
        disabled={projectFile.busy ? UNAVAILABLE_WHILE_BUSY : UNAVAILABLE_FINISH_ACTIONS}
        onAction={runFinishAction}
        onToggleSashing={() => store.setSashing(toggledSashing(wall.sashing))}
        onSashing={store.setSashing}
        onToggleBorder={() => store.setBorder(toggledBorder(wall.border))}
        onBorder={store.setBorder}
      />
    ) : null;

  return (
    <div className="app">
      <AppHeader
        account={account}
        canCollaborate={!desktop && account.user !== null}
        projectManager={
          <Suspense fallback={null}>
            <Tool name="ProjectManager" label="Projects" variant="inline" props={{
              wall, fabrics, onLoadProject: store.loadProjectState, onNewProject: store.newProject,
              user: account.user, onSignInPrompt: openAccount,
            }} />
          </Suspense>
        }
        onOpenStudio={() => openStudio('design')}
        onOpenCommunity={() => dialogs.open('community')}
        onOpenCollab={() => dialogs.open('startCollab')}
        onOpenHelp={() => dialogs.open('help')}
        onOpenAccount={openAccount}
      />
      <Toolbar
        activeMode={activeMode}
        onModeChange={setActiveMode}
        wall={wall}
        canUndo={store.canUndo}
        canRedo={store.canRedo}
        coachOn={coachOn}
        onResize={store.resizeWall}
        onLayout={store.toggleLayout}
        onRotateQuilt={store.rotateQuilt}
        onBlockSize={store.setBlockSize}
        onOpenMathWizard={() => dialogs.open('quiltMath')}
        onToggleCoach={() => {
          setCoachOn(!coachOn);
          setDismissedTipIds(new Set());
        }}
        onUndo={store.undo}
        onRedo={store.redo}
        onNew={store.newProject}
      />
      <div className="main-layout">
        <LeftPanel open={panelOpen} onToggle={() => setPanelOpen(!panelOpen)}>
          {leftPanelContent}
        </LeftPanel>
        <CenterPanel
          mode={activeMode}
          layout={wall.layout}
          view={view}
          fabricSelected={store.selectedFabricId !== null}
          blockSelected={store.selectedBlockId !== null}
          templateChosen={selectedTemplateId !== null}
          onCancelPlacement={() => setSelectedTemplateId(null)}
          wallBox={wallBox}
          onWallBox={setWallBox}
        >
          <WallView store={store} mode={activeMode} selectedTemplateId={selectedTemplateId} handlers={handlers} />
        </CenterPanel>
      </div>
      <ToolLayer
        store={store}
        dialogs={dialogs}
        studioTab={studioTab}
        chooseTemplate={setSelectedTemplateId}
        onDesignMode={() => setActiveMode('design')}
      />
    </div>
  );
}

/** Finish actions whose services are not part of this build yet (the PNG, PDF and print exports). */
const UNAVAILABLE_FINISH_ACTIONS: ReadonlySet<FinishAction> = new Set(['exportPNG', 'exportPDF', 'print']);
/** ...and, while a project file is being saved or opened, the file actions too. */
const UNAVAILABLE_WHILE_BUSY: ReadonlySet<FinishAction> = new Set([...UNAVAILABLE_FINISH_ACTIONS, 'saveFile', 'openFile']);
