// The header's "Projects" drop-down: save the design on the device or in the cloud, open and
// delete saved projects of either store, start a new project. One current project id serves both.
import { useCallback, useEffect, useState } from 'react';
import type { ProjectState, ProjectSummary } from '../../model';
import { NAME_LIMIT } from '../read-texts';
import { deviceProjects } from '../device-projects';
import { currentProjectName, projectsButtonLabel, saveName, type ProjectLocation } from '../project-manager';
import type { ProjectManagerProps } from '../tool-props';
import { ProjectList } from './ProjectList';
import '../cloud.css';

export function ProjectManager(props: ProjectManagerProps) {
  const { wall, fabrics, user, cloudSync } = props;
  const [open, setOpen] = useState(false);
  const [deviceList, setDeviceList] = useState<ProjectSummary[]>([]);
  const [name, setName] = useState('');
  const [busy, setBusy] = useState(false);
  const [currentId, setCurrentId] = useState<string | null>(null);
  // Chosen when the drop-down is first shown: the cloud for a signed-in user.
  const [chosenTab, setTab] = useState<ProjectLocation | null>(null);
  const tab: ProjectLocation = chosenTab ?? (user ? 'cloud' : 'local');
  const { listProjects } = cloudSync;
  const uid = user?.uid ?? null;

  const readDevice = useCallback(async () => {
    setDeviceList(await deviceProjects.listDeviceProjects());
  }, []);

  // Each opening, and each change of user while open, reads the lists once.
  useEffect(() => {
    if (!open) return;
    setTab((t) => t ?? (uid ? 'cloud' : 'local'));
    void readDevice();
    if (uid) void listProjects();
  }, [open, uid, readDevice, listProjects]);

  const currentName = currentProjectName(currentId, deviceList, cloudSync.cloudProjects);
  const working = busy || cloudSync.syncing;

  const save = async (asNew: boolean) => {
    if (!asNew && !user) {
      props.onSignInPrompt();
      return;
    }
    const projectName = saveName(name, currentName);
    const id = asNew ? undefined : (currentId ?? undefined);
    setBusy(true);
    try {
      if (tab === 'cloud' && user) {
        const saved = await cloudSync.saveProject(projectName, wall, fabrics, id);
        if (saved) setCurrentId(saved);
      } else {
        setCurrentId(await deviceProjects.saveDeviceProject(projectName, wall, fabrics, id));
        await readDevice();
      }
    } catch (error) {
      console.warn('Save project failed:', error);
    } finally {
      setBusy(false);
      setName('');
    }
  };

  const openProject = async (id: string, from: ProjectLocation) => {
    const state: ProjectState | null =
      from === 'cloud' ? await cloudSync.loadProject(id) : await deviceProjects.loadDeviceProject(id);
    if (!state) return;
    props.onLoadProject(state.wall, state.fabrics);
    setCurrentId(id);
    setOpen(false);
  };

  const deleteProject = async (id: string, from: ProjectLocation) => {
    if (from === 'cloud') await cloudSync.deleteProject(id);
    else {
      await deviceProjects.deleteDeviceProject(id).catch((error) => console.warn('Delete project failed:', error));
      await readDevice();
    }
    setCurrentId((c) => (c === id ? null : c));
  };

  const newProject = () => {
    props.onNewProject();
    setCurrentId(null);
    setOpen(false);
  };

  return (
    <div className="project-manager">
      <button type="button" className="btn btn-sm" aria-expanded={open} onClick={() => setOpen((o) => !o)}>
        {projectsButtonLabel(currentName)}
      </button>
      {open && (
        <div className="project-dropdown">
          <div className="project-save-row">
            <input
              className="project-name-input"
              value={name}
              placeholder={currentName ?? 'Project name...'}
              aria-label="Project name"
              maxLength={NAME_LIMIT}
              onChange={(e) => setName(e.target.value)}
              onKeyDown={(e) => e.key === 'Enter' && !working && void save(false)}
            />
            <button
              type="button"
              className="btn btn-sm btn-primary"
              disabled={working}
              onClick={() => void save(false)}
            >
              {working ? cloudSync.syncProgress || 'Saving...' : 'Save'}
            </button>
            {currentId && (
              <button type="button" className="btn btn-sm" disabled={working} onClick={() => void save(true)}>
                Save As
              </button>
            )}
          </div>
          <div className="project-actions-row">
            <button type="button" className="btn btn-sm" onClick={newProject}>
              New Project
            </button>
          </div>
          {user && (
            <div className="project-tabs" role="tablist">
              {(['local', 'cloud'] as const).map((t) => (
                <button
                  key={t}
                  type="button"
                  role="tab"
                  aria-selected={tab === t}
                  className={`project-tab${tab === t ? ' active' : ''}`}
                  onClick={() => setTab(t)}
                >
                  {t === 'local' ? 'This Device' : `Cloud ${cloudSync.syncing ? '...' : ''}`.trim()}
                </button>
              ))}
            </div>
          )}
          {tab === 'local' || !user ? (
            tab === 'cloud' ? (
              <p className="empty-hint">Sign in to save projects to the cloud.</p>
            ) : (
              deviceList.length > 0 && (
                <ProjectList
                  heading="Saved on This Device"
                  projects={deviceList}
                  currentId={currentId}
                  onOpen={(id) => void openProject(id, 'local')}
                  onDelete={(id) => void deleteProject(id, 'local')}
                />
              )
            )
          ) : cloudSync.cloudProjects.length === 0 ? (
            <p className="empty-hint">No cloud projects yet. Save one to sync across devices.</p>
          ) : (
            <ProjectList
              heading="Saved to Cloud"
              projects={cloudSync.cloudProjects}
              currentId={currentId}
              onOpen={(id) => void openProject(id, 'cloud')}
              onDelete={(id) => void deleteProject(id, 'cloud')}
            />
          )}
        </div>
      )}
    </div>
  );
}

export default ProjectManager;
