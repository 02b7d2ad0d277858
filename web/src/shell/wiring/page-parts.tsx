// Small parts of the page wired to the store: the header's projects menu (the cloud room's lazily
// loaded project manager, with the signed-in user's cloud projects) and the toolbar's quilt-size
// presets.
import { Suspense } from 'react';
import type { WallStore } from '../../model';
import { useCloudProjects, type AuthUser } from '../../cloud';
import { Tool } from '../tools/Tool';
import type { InterfaceActions } from '../interface-state';
import { SizePresets } from '../layout/SizePresets';
import { applySizePreset, scaleToPreset } from './layout-starts';

interface ProjectsMenuProps {
  store: WallStore;
  user: AuthUser | null;
  onSignInPrompt: () => void;
}

export function ProjectsMenu({ store, user, onSignInPrompt }: ProjectsMenuProps) {
  const cloudSync = useCloudProjects(user);
  return (
    <Suspense fallback={null}>
      <Tool
        name="ProjectManager"
        label="Projects"
        variant="inline"
        props={{
          wall: store.wall,
          fabrics: store.fabrics,
          onLoadProject: store.loadProjectState,
          onNewProject: store.newProject,
          user,
          cloudSync,
          onSignInPrompt,
        }}
      />
    </Suspense>
  );
}

interface SizePresetControlsProps {
  store: WallStore;
  chosen: string;
  chooseSizePreset: InterfaceActions['chooseSizePreset'];
}

/** A preset sets the quilt's size (and is remembered for the select); scaling keeps the design. */
export function SizePresetControls({ store, chosen, chooseSizePreset }: SizePresetControlsProps) {
  const { wall } = store;
  return (
    <SizePresets
      hasBlocks={wall.blocks.length > 0}
      chosen={chosen}
      onPreset={(p) => {
        chooseSizePreset(p.name);
        applySizePreset(store, wall.blockSizeInches, p);
      }}
      onScale={(p) => scaleToPreset(store, wall.blockSizeInches, p)}
    />
  );
}
