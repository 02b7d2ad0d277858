// What the shell hands to the cloud room's lazily loaded tools, and the signed-in user as every
// room sees it. Kept apart from the tool modules so the shell names them without loading them.
import type { Fabric, Wall } from '../model';

/** The signed-in user: the parts of the authentication client's user that the program reads. */
export interface AuthUser {
  uid: string;
  displayName: string | null;
  email: string | null;
  photoURL: string | null;
}

export interface ProjectManagerProps {
  wall: Wall;
  fabrics: Fabric[];
  /** Replaces the design. */
  onLoadProject(wall: Wall, fabrics: Fabric[]): void;
  onNewProject(): void;
  user: AuthUser | null;
  /** Opens the account panel. */
  onSignInPrompt(): void;
}

export interface AccountPanelProps {
  user: AuthUser | null;
  onClose(): void;
}
