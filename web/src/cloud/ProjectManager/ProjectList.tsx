import type { ProjectSummary } from '../../model';
import { projectMeta } from '../project-manager';

interface ProjectListProps {
  heading?: string;
  projects: readonly ProjectSummary[];
  currentId: string | null;
  onOpen(id: string): void;
  onDelete(id: string): void;
}

/** One store's saved projects. Names are drawn as text only. */
export function ProjectList({ heading, projects, currentId, onOpen, onDelete }: ProjectListProps) {
  return (
    <div className="project-list">
      {heading && <div className="project-list-header">{heading}</div>}
      {projects.map((p) => (
        <div key={p.id} className={`project-item${p.id === currentId ? ' active' : ''}`}>
          <button type="button" className="project-item-info" onClick={() => onOpen(p.id)}>
            <span className="project-item-name">{p.name}</span>
            <span className="project-item-meta">{projectMeta(p)}</span>
            <span className="project-item-date">{new Date(p.savedAt).toLocaleDateString()}</span>
          </button>
          <button
            type="button"
            className="project-delete-btn"
            title="Delete project"
            aria-label={`Delete project ${p.name}`}
            onClick={() => onDelete(p.id)}
          >
            ×
          </button>
        </div>
      ))}
    </div>
  );
}
