import { useCallback, useState } from 'react';
import type { Fabric, ProjectState, Wall } from '../model';
import { readProjectFile, writeProjectFile } from './project-file-io';

export interface ProjectFileHook {
  exportProject(name: string, wall: Wall, fabrics: Fabric[]): Promise<void>;
  importProject(): Promise<ProjectState | null>;
  busy: boolean;
}

/**
 * Save File and Open File; `busy` is true while either runs, and cleared also when one fails.
 * A failure is shown to the user (a refused path must never look like a saved file); a failed
 * save still rejects, for callers that wait, and a failed open gives null.
 */
export function useProjectFile(): ProjectFileHook {
  const [busy, setBusy] = useState(false);
  const exportProject = useCallback(async (name: string, wall: Wall, fabrics: Fabric[]) => {
    setBusy(true);
    try {
      const saved = await writeProjectFile(name, wall, fabrics);
      if (!saved.ok) {
        window.alert(saved.error);
        throw saved.cause;
      }
    } finally {
      setBusy(false);
    }
  }, []);
  const importProject = useCallback(async () => {
    setBusy(true);
    try {
      const opened = await readProjectFile();
      if (opened.ok) return opened.value;
      window.alert(opened.error);
      return null;
    } finally {
      setBusy(false);
    }
  }, []);
  return { exportProject, importProject, busy };
}
