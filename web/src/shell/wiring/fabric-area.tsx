// The fabrics part of the left panel: the fabric tools area and the Fabrics panel, wired to the
// design store. In design mode a chosen fabric clears the template chosen for placement and the
// panel marks fabrics for scrappy filling; in appliqué mode it only selects.
import type { ComponentProps } from 'react';
import { useWallSelection, type WallStore } from '../../model';
import { FabricLibraryPanel, FabricTools, useFabricIntake } from '../../fabrics';
import { useDrivePicker } from '../../cloud';
import { photoFile } from './drive-photos';
import type { InterfaceActions, InterfaceState } from '../interface-state';

export function useFabricArea(store: WallStore, ui: InterfaceState, act: InterfaceActions, desktop: boolean) {
  const intake = useFabricIntake(store, act.chooseTemplate);
  const design = ui.activeMode === 'design';
  const drive = useDrivePicker();
  // Offered in a browser only, and only where the deployment has its drive settings.
  const openDrive =
    !desktop && drive.available
      ? () =>
          void drive.openPicker((photos) => {
            const files = photos.map(photoFile).filter((f): f is File => f !== null);
            if (files.length) void intake.addFabrics(files);
          })
      : undefined;
  const tools = (
    <FabricTools
      intake={intake}
      desktop={desktop}
      designMode={design}
      onOpenDrive={openDrive}
      driveImporting={drive.importing}
    />
  );
  const selectFabric = (id: string | null) => {
    store.setSelectedFabricId(id);
    if (design && id !== null) act.chooseTemplate(null);
  };
  const library = (
    <SelectedFabricLibrary
      store={store}
      fabrics={store.fabrics}
      onSelectFabric={selectFabric}
      onRemoveFabric={store.removeFabric}
      onUpdateFabric={store.updateFabric}
      onImportFabric={store.importFabric}
      search={design ? ui.search : ''}
      scrappyMode={design && ui.scrappyMode}
      scrappyFabricIds={design ? ui.scrappyFabricIds : []}
      onToggleScrappy={design ? act.toggleScrappyFabric : () => {}}
    />
  );
  return { tools, library };
}

type LibraryProps = Omit<ComponentProps<typeof FabricLibraryPanel>, 'selectedFabricId'> & { store: WallStore };

/** The Fabrics panel, following the selected fabric itself so that the root need not. */
function SelectedFabricLibrary({ store, ...props }: LibraryProps) {
  const { selectedFabricId } = useWallSelection(store);
  return <FabricLibraryPanel {...props} selectedFabricId={selectedFabricId} />;
}
