// What the left panel holds in each mode: the Blocks and Fabrics tabs in design mode, the Finish
// panel with its actions in finish mode, the appliqué shapes above the fabric tools otherwise.
import type { ReactNode } from 'react';
import type { BlockTemplate, WallStore } from '../../model';
import { BlockPicker } from '../../catalogue';
import { ExportProgress, type Exports, type ProjectFileHook } from '../../sewing';
import { canOpen, type Dialogs } from '../dialogs';
import type { InterfaceActions, InterfaceState } from '../interface-state';
import { DesignPanel } from '../layout/DesignPanel';
import { FinishPanel } from '../layout/FinishPanel';
import { KeptOffPage } from '../layout/KeptOffPage';
import { ScrappyControls } from '../layout/ScrappyControls';
import { AppliquePanel } from '../applique';
import { FabricPrompts } from '../prompts/FabricPrompts';
import type { Prompts } from '../prompts/use-prompts';
import { blockPickerProps } from './block-picker-props';
import {
  busyFinishActions,
  finishActionRunner,
  toggledBorder,
  toggledSashing,
  unavailableFinishActions,
} from './finish-actions';
import type { PageOpeners } from './page-openers';
import { SelectedBlockBar } from './selection-views';
import type { WallHandlers } from './wall-handlers';

/** What would open or run nothing in this build; fixed for the page's life. */
const UNAVAILABLE_FINISH_ACTIONS = unavailableFinishActions(canOpen);

interface LeftPanelContentProps {
  store: WallStore;
  ui: InterfaceState;
  act: InterfaceActions;
  dialogs: Pick<Dialogs, 'open'>;
  openers: PageOpeners;
  handlers: WallHandlers;
  fabricArea: { tools: ReactNode; library: ReactNode };
  prompts: Prompts;
  /** The picker's share action: the share dialog when signed in, the account dialog when not. */
  onShareBlock?: (template: BlockTemplate) => void;
  offerSignIn: boolean;
  projectFile: ProjectFileHook;
  exports: Exports;
}

export function LeftPanelContent(p: LeftPanelContentProps) {
  const { store, ui, act, openers, fabricArea } = p;
  const fabricPrompts = (
    <FabricPrompts prompts={p.prompts} onSeeAllTips={() => p.dialogs.open('help')} onSignIn={openers.openAccount} />
  );
  const design = ui.activeMode === 'design';
  // The Design panel stays in the page in every mode, reduced to its hidden block picker in the
  // others, so a mode tab back to Design does not build the picker's cards again.
  return (
    <>
      <DesignPanel
        shown={design}
        sidebarTab={ui.sidebarTab}
        onTabChange={act.setSidebarTab}
        search={ui.search}
        onSearch={act.setSearch}
        contextBar={<SelectedBlockBar store={store} handlers={p.handlers} />}
        blockPicker={
          <BlockPicker
            {...blockPickerProps({
              store,
              selectedTemplateId: ui.selectedTemplateId,
              chooseTemplate: act.chooseTemplate,
              search: ui.search,
              onShareBlock: p.onShareBlock,
            })}
          />
        }
        onOpenStudio={openers.openStudio}
        onOpenMosaic={openers.opener('photoMosaic')}
        fabricTools={
          <>
            {fabricArea.tools}
            {fabricPrompts}
          </>
        }
        fabricLibrary={fabricArea.library}
        scrappyControls={
          store.fabrics.length > 1 && (
            <ScrappyControls
              scrappyMode={ui.scrappyMode}
              markedCount={ui.scrappyFabricIds.length}
              onToggle={act.toggleScrappy}
            />
          )
        }
        offerSignIn={p.offerSignIn}
        onSignIn={openers.openAccount}
      />
      <KeptOffPage shown={ui.activeMode === 'finish'} className="finish-area">
        <FinishArea {...p} />
      </KeptOffPage>
      {ui.activeMode === 'applique' && (
        <>
          <AppliquePanel store={store} />
          {fabricArea.tools}
          {fabricPrompts}
          {fabricArea.library}
        </>
      )}
    </>
  );
}

/** The Finish panel: its actions open their dialogs, run their exports or save and open the file. */
function FinishArea({ store, dialogs, projectFile, exports }: LeftPanelContentProps) {
  const { wall } = store;
  return (
    <FinishPanel
      wall={wall}
      fabrics={store.fabrics}
      unavailable={UNAVAILABLE_FINISH_ACTIONS}
      busy={busyFinishActions(projectFile.busy, exports.busy)}
      onAction={finishActionRunner({ store, openDialog: dialogs.open, exports, projectFile })}
      onToggleSashing={() => store.setSashing(toggledSashing(wall.sashing))}
      onSashing={store.setSashing}
      onToggleBorder={() => store.setBorder(toggledBorder(wall.border))}
      onBorder={store.setBorder}
      progress={<ExportProgress source={exports.progress} />}
    />
  );
}
