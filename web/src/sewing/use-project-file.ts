import { useCallback, useState } from 'react';
import type { Fabric, ProjectState, Wall } from '../model';
import { readProjectFile, writeProjectFile } from './project-file-io';

export interface ProjectFileHook {
  exportProject(name: string, wall: Wall, fabrics: Fabric[]): Promise<void>;
  importProject(): Promise<ProjectState | null>;
  busy: boolean;
}

/** Save File and Open File; `busy` is true while either runs, and cleared also when one fails. */
export function useProjectFile(): ProjectFileHook {
  const [busy, setBusy] = useState(false);
  const exportProject = useCallback(async (name: string, wall: Wall, fabrics: Fabric[]) => {
    setBusy(true);
    try {
      await writeProjectFile(name, wall, fabrics);
    } finally {
      setBusy(false);
    }
  }, []);
  const importProject = useCallback(async () => {
    setBusy(true);
    try {
      return await readProjectFile();
    } finally {
      setBusy(false);
    }
  }, []);
  return { exportProject, importProject, busy };
}
