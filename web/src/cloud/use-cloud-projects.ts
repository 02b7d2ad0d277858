// The signed-in user's cloud projects for the project manager: the operations of
// cloud-projects.ts with their progress text and the last list. An answer that arrives after
// the user changed belongs to the previous user and is dropped.
import { useCallback, useMemo, useRef, useState } from 'react';
import type { Fabric, ProjectSummary, Wall } from '../model';
import {
  deleteCloudProject,
  listCloudProjects,
  loadCloudProject,
  saveCloudProject,
  type ProjectsContext,
} from './cloud-projects';
import { loadGateway } from './gateway';
import type { AuthUser, CloudSync } from './tool-props';

export function useCloudProjects(user: AuthUser | null): CloudSync {
  const uid = user?.uid ?? null;
  const [syncing, setSyncing] = useState(false);
  const [syncProgress, setSyncProgress] = useState('');
  const [cloudProjects, setCloudProjects] = useState<ProjectSummary[]>([]);
  const currentUid = useRef(uid);
  currentUid.current = uid;

  // Another user's list must not stay on screen.
  const [listOwner, setListOwner] = useState(uid);
  if (listOwner !== uid) {
    setListOwner(uid);
    setCloudProjects([]);
  }

  /** The context for the current user, with progress reported only while that user stays. */
  const context = useCallback((): ProjectsContext | null => {
    const owner = currentUid.current;
    if (!owner) return null;
    return {
      gateway: loadGateway,
      uid: owner,
      progress: (text) => currentUid.current === owner && setSyncProgress(text),
    };
  }, []);

  const stillOwner = useCallback((ctx: ProjectsContext) => currentUid.current === ctx.uid, []);

  const listProjects = useCallback(async () => {
    const ctx = context();
    if (!ctx) return [];
    const list = await listCloudProjects(ctx);
    if (!list || !stillOwner(ctx)) return [];
    setCloudProjects(list);
    return list;
  }, [context, stillOwner]);

  const run = useCallback(
    async <T>(ctx: ProjectsContext, job: () => Promise<T>, fallback: T): Promise<T> => {
      setSyncing(true);
      try {
        const result = await job();
        return stillOwner(ctx) ? result : fallback;
      } finally {
        setSyncProgress('');
        setSyncing(false);
      }
    },
    [stillOwner],
  );

  const saveProject = useCallback(
    async (name: string, wall: Wall, fabrics: Fabric[], projectId?: string) => {
      const ctx = context();
      if (!ctx) return null;
      return run(
        ctx,
        async () => {
          const id = await saveCloudProject(ctx, name, wall, fabrics, projectId);
          if (id) await listProjects();
          return id;
        },
        null,
      );
    },
    [context, run, listProjects],
  );

  const loadProject = useCallback(
    async (projectId: string) => {
      const ctx = context();
      return ctx ? run(ctx, () => loadCloudProject(ctx, projectId), null) : null;
    },
    [context, run],
  );

  const deleteProject = useCallback(
    async (projectId: string) => {
      const ctx = context();
      if (!ctx) return;
      await deleteCloudProject(ctx, projectId);
      await listProjects();
    },
    [context, listProjects],
  );

  return useMemo(
    () => ({ syncing, syncProgress, cloudProjects, listProjects, saveProject, loadProject, deleteProject }),
    [syncing, syncProgress, cloudProjects, listProjects, saveProject, loadProject, deleteProject],
  );
}
