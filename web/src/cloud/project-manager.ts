// The project manager's small decisions, apart from its drawing.
import type { ProjectSummary } from '../model';

export type ProjectLocation = 'local' | 'cloud';

/** The name a save uses: the typed name, else the current project's, else "Untitled Quilt". */
export function saveName(typed: string, currentName: string | null): string {
  return typed.trim() || currentName || 'Untitled Quilt';
}

/** The current project's name: from the device list first, then the cloud list. */
export function currentProjectName(
  id: string | null,
  device: readonly ProjectSummary[],
  cloud: readonly ProjectSummary[],
): string | null {
  if (!id) return null;
  return (device.find((p) => p.id === id) ?? cloud.find((p) => p.id === id))?.name ?? null;
}

/** The size line of a list entry. */
export function projectMeta(p: ProjectSummary): string {
  return `${p.rows}×${p.cols} · ${p.blockCount} blocks · ${p.fabricCount} fabrics`;
}

/** The header button's text. */
export function projectsButtonLabel(name: string | null): string {
  return name ? `Projects: ${name}` : 'Projects';
}
