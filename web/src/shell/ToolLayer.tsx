// The dialogs and floating panels above the page, in their drawing order. Tool modules load on
// first use; while one loads, everything inside its suspense boundary shows nothing, and a
// module that cannot be loaded shows a short notice in its place (ToolBoundary). The boundary
// runs from the first lazily loaded tool to the last (the account panel); the dialogs drawn
// after it stay on screen while a tool is still loading.
import { Suspense, useEffect, type ReactNode } from 'react';
import type { BlockTemplate, RegionFabricMap, RegionImage, WallStore } from '../model';
import { BLOCK_TEMPLATES } from '../catalogue';
import { ShoppingList } from '../sewing';
import { ColorPaletteExplorer } from '../coach';
import type { StudioTab } from '../blocks';
import { useCommunity, type AccountPanelProps, type ShareLinks } from '../cloud';
import { DialogFrame } from '../ui';
import { preparePhotos } from '../wall';
import { isDesktopHost, listenForDroppedPhotos, takeDroppedFile } from '../host';
import { canOpen, type Dialogs } from './dialogs';
import { applyMosaic, applyQuiltMath, saveToolBlock } from './tool-results';
import { Tool } from './tools/Tool';
import { hasTool } from './tools/registry';
import { ShellDialogs } from './panels/ShellDialogs';
import { ShareBlockDialog } from './panels/ShareBlockDialog';
import { CollabWindows, type CollabWindowsProps } from './collab-wiring';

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

export function ToolLayer(props: ToolLayerProps) {
  const { store, dialogs, studioTab, chooseTemplate, onDesignMode, account } = props;
  const { flags, open, close, closer } = dialogs;
  const { wall, fabrics } = store;
  const templates = [...BLOCK_TEMPLATES, ...(wall.customTemplates ?? [])];
  const community = useCommunity(account.user ?? null);
  // The desktop's web view keeps a photo dropped from another program out of the drop; the host
  // sends it on its own, so the page listens from the time the mosaic is first shown.
  useEffect(() => {
    if (flags.photoMosaic && isDesktopHost()) listenForDroppedPhotos();
  }, [flags.photoMosaic]);

  const saveBlock = (template: BlockTemplate, photo?: string, regionImages?: RegionImage[]) => {
    if (saveToolBlock(store, template, photo, regionImages, chooseTemplate)) {
      close('patternTracer');
      onDesignMode();
    }
  };

  return (
    <>
      {/* Drawn before the account window, which must come up above a signed-out join. */}
      <CollabWindows
        {...props.collab}
        store={store}
        startOpen={flags.startCollab}
        onCloseStart={closer('startCollab')}
      />
      <Suspense fallback={null}>
        {flags.blockDesigner && (
          <Tool
            name="BlockDesigner"
            label="Block Designer"
            onClose={closer('blockDesigner')}
            props={{
              onSave: (t) => {
                store.addCustomTemplate(t);
                close('blockDesigner');
              },
              onClose: closer('blockDesigner'),
            }}
          />
        )}
        {flags.cutList && (
          <Tool
            name="CuttingInstructions"
            label="Cut List"
            onClose={closer('cutList')}
            props={{ wall, fabrics, onClose: closer('cutList') }}
          />
        )}
        {/* starter templates */}
        {flags.patternTracer && (
          <Tool
            name="PatternTracer"
            label="Pattern Tracer"
            onClose={closer('patternTracer')}
            props={{
              onSave: (t, photo, regionImages) => {
                saveBlock(t, photo, regionImages);
                close('patternTracer');
              },
              onClose: closer('patternTracer'),
            }}
          />
        )}
        {flags.colorWorkshop && hasTool('ColorStudioTab') && (
          <DialogFrame
            title="Color Workshop"
            className="dialog-box color-workshop-modal"
            onClose={closer('colorWorkshop')}
          >
            <Tool
              name="ColorStudioTab"
              label="Color Workshop"
              variant="inline"
              props={{
                templates,
                onSave: (t) => {
                  store.addCustomTemplate(t);
                  chooseTemplate(t.id);
                  close('colorWorkshop');
                },
              }}
            />
          </DialogFrame>
        )}
        {flags.blockStudio && (
          <Tool
            name="BlockStudio"
            label="Block Studio"
            onClose={closer('blockStudio')}
            props={{
              onSave: (t, photo, regionImages) => {
                saveBlock(t, photo, regionImages);
                close('blockStudio');
              },
              onClose: closer('blockStudio'),
              initialTab: studioTab,
              renderPhotoTab: canOpen('patternTracer')
                ? (mode, save, onWork) => (
                    <Suspense fallback={null}>
                      <Tool
                        name="PatternTracer"
                        label="Pattern Tracer"
                        variant="inline"
                        props={{
                          embedded: true,
                          forceMode: mode,
                          onSave: save,
                          onClose: closer('blockStudio'),
                          onWork,
                        }}
                      />
                    </Suspense>
                  )
                : undefined,
              customTemplates: wall.customTemplates ?? [],
              fabrics,
              selectedFabricId: store.selectedFabricId,
              onSelectFabric: store.setSelectedFabricId,
            }}
          />
        )}
        {flags.yardage && (
          <Tool
            name="YardageCalculator"
            label="Yardage Calculator"
            onClose={closer('yardage')}
            props={{
              wall,
              fabrics,
              onClose: closer('yardage'),
              onOpenCutList: () => open('cutList'),
              cutListAvailable: canOpen('cutList'),
            }}
          />
        )}
        {flags.photoMosaic && (
          <Suspense fallback={null}>
            <Tool
              name="PhotoMosaic"
              label="Photo Mosaic"
              onClose={closer('photoMosaic')}
              props={{
                wall,
                existingFabrics: fabrics,
                takeDroppedFile: isDesktopHost() ? takeDroppedFile : undefined,
                onClose: closer('photoMosaic'),
                onPalette: preparePhotos,
                onApply: (patch, newFabrics) => {
                  applyMosaic(store, patch, newFabrics);
                  close('photoMosaic');
                },
              }}
            />
          </Suspense>
        )}
        {flags.quiltMath && (
          <Tool
            name="QuiltMathWizard"
            label="Quilt Math Wizard"
            onClose={closer('quiltMath')}
            props={{
              wall,
              onClose: closer('quiltMath'),
              onApply: (result) => applyQuiltMath(store, result),
            }}
          />
        )}
        {flags.assembly && (
          <Tool
            name="AssemblyGuide"
            label="Assembly Guide"
            onClose={closer('assembly')}
            props={{ wall, fabrics, onClose: closer('assembly') }}
          />
        )}
        {flags.paperPiecing && hasTool('PaperPiecingTab') && (
          <Suspense fallback={null}>
            <PaperPiecingFrame onClose={closer('paperPiecing')}>
              <Tool
                name="PaperPiecingTab"
                label="Paper Piecing"
                variant="inline"
                props={{
                  templates,
                  fabrics,
                  fabricAssignments: regionFabricMap(store),
                }}
              />
            </PaperPiecingFrame>
          </Suspense>
        )}
        {/* Places kept for dialogs not in this build yet: coach panel, snapshots, snapshot comparison. */}
        {flags.account && <Tool name="AccountPanel" label="Account" onClose={closer('account')} props={account} />}
      </Suspense>
      {flags.community && (
        <Suspense fallback={null}>
          <Tool
            name="CommunityPanel"
            label="Community"
            onClose={closer('community')}
            props={{
              user: account.user ?? null,
              onClose: closer('community'),
              onImportBlock: (t) => {
                store.addCustomTemplate(t);
                close('community');
              },
              onImportDesign: (w) => {
                store.loadProjectState(w, fabrics);
                close('community');
              },
              customTemplates: wall.customTemplates ?? [],
              wall,
              fabricCount: fabrics.length,
              onSignInPrompt: () => open('account'),
            }}
          />
        </Suspense>
      )}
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

/** Template id and region id to fabric id, later blocks overwriting earlier ones. */
export function regionFabricMap(store: Pick<WallStore, 'wall'>): RegionFabricMap {
  const map: RegionFabricMap = {};
  for (const block of store.wall.blocks) {
    for (const a of block.fabricAssignments) {
      if (a.fabricId) map[`${block.templateId}:${a.regionId}`] = a.fabricId;
    }
  }
  return map;
}

// Paper piecing keeps the look of the tab it frames: a smaller heading and button, and no dialog role.
const PAPER_PIECING_HEADER = {
  className: 'paper-piecing-header',
  heading: <h3>Foundation Paper Piecing</h3>,
  closeClassName: 'btn btn-sm',
};

function PaperPiecingFrame({ onClose, children }: { onClose: () => void; children: ReactNode }) {
  return (
    <DialogFrame
      title="Foundation Paper Piecing"
      className="dialog-box paper-piecing-modal"
      role="none"
      header={PAPER_PIECING_HEADER}
      bodyClassName="paper-piecing-body"
      onClose={onClose}
    >
      {children}
    </DialogFrame>
  );
}
