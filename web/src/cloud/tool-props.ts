// What the shell hands to the cloud room's lazily loaded tools, and the signed-in user as every
// room sees it. Kept apart from the tool modules so the shell names them without loading them.
import type { BlockTemplate, Fabric, ProjectState, ProjectSummary, Wall } from '../model';

/** Opaque handles of the cloud SDK, passed back to it untouched. */
export interface Verifier {
  clear(): void;
}
export type MfaResolver = { readonly kind: 'mfa-resolver' };

/** The signed-in user: the parts of the authentication client's user that the program reads. */
export interface AuthUser {
  uid: string;
  displayName: string | null;
  email: string | null;
  photoURL: string | null;
  emailVerified: boolean;
  /** How many second factors are enrolled. */
  secondFactors: number;
}

/** The cloud projects of the signed-in user and their progress. */
export interface CloudSync {
  syncing: boolean;
  syncProgress: string;
  cloudProjects: ProjectSummary[];
  listProjects(): Promise<ProjectSummary[]>;
  saveProject(name: string, wall: Wall, fabrics: Fabric[], projectId?: string): Promise<string | null>;
  loadProject(projectId: string): Promise<ProjectState | null>;
  deleteProject(projectId: string): Promise<void>;
}

export interface ProjectManagerProps {
  wall: Wall;
  fabrics: Fabric[];
  /** Replaces the design. */
  onLoadProject(wall: Wall, fabrics: Fabric[]): void;
  onNewProject(): void;
  user: AuthUser | null;
  cloudSync: CloudSync;
  /** Opens the account panel. */
  onSignInPrompt(): void;
}

export interface AccountPanelProps {
  user: AuthUser | null;
  onSignInGoogle(): Promise<void>;
  onSignInApple(): Promise<void>;
  onSignInEmail(email: string, password: string): Promise<void>;
  onSignUpEmail(email: string, password: string, displayName?: string): Promise<void>;
  onResetPassword(email: string): Promise<boolean>;
  onSignOut(): void;
  onClose(): void;
  authError: string | null;
  onResendVerification(): Promise<boolean>;
  emailJustVerified: boolean;
  hasMfa: boolean;
  mfaResolver: MfaResolver | null;
  mfaVerificationId: string | null;
  onStartMfaEnrollment(phoneNumber: string, verifier: Verifier): Promise<string | null>;
  onCompleteMfaEnrollment(code: string): Promise<boolean>;
  onCompleteMfaSignIn(code: string): Promise<boolean>;
  onSendMfaSignInCode(verifier: Verifier): Promise<boolean>;
  onUnenrollMfa(): Promise<boolean>;
  /** Google and Apple sign-in can run here (not inside the desktop host). */
  providersAvailable: boolean;
  /** Asks a yes-or-no question; true only for yes. */
  ask(question: string): Promise<boolean>;
}

/** A shared design as a share link loads it. */
export interface SharedDesign {
  wall: Wall;
  fabrics: Fabric[];
  title: string;
  authorName: string;
}

export interface ShareLinks {
  createShare(title: string, wall: Wall, fabrics: Fabric[]): Promise<string | null>;
  /** What the user should do after the last share failed, when something can be said (the device clock); else null. */
  shareFailure: string | null;
  loadSharedDesign(shareId: string): Promise<SharedDesign | null>;
  sharing: boolean;
  loading: boolean;
  /** Why the last share opened could not be loaded, for the user; null when nothing was refused. */
  refusal: string | null;
  dismissRefusal(): void;
}

interface CommunityRecord {
  id: string;
  authorUid: string;
  authorName: string;
  description: string;
  tags: string[];
  publishedAt: number;
  likes: number;
}

export interface CommunityBlock extends CommunityRecord {
  template: BlockTemplate;
}

export interface CommunityDesign extends CommunityRecord {
  name: string;
  wall: Wall;
  fabricCount: number;
}

export interface Community {
  blocks: CommunityBlock[];
  designs: CommunityDesign[];
  loading: boolean;
  hasMoreBlocks: boolean;
  hasMoreDesigns: boolean;
  searchBlocks(tag?: string, append?: boolean): Promise<void>;
  searchDesigns(tag?: string, append?: boolean): Promise<void>;
  /** The signed-in user's own records ("My Shares"), newest first. */
  searchMine(kind: 'blocks' | 'designs'): Promise<void>;
  publishBlock(template: BlockTemplate, description: string, tags: string[]): Promise<string | null>;
  publishDesign(
    name: string,
    description: string,
    wall: Wall,
    fabricCount: number,
    tags: string[],
  ): Promise<string | null>;
  /** What the user should do after the last publish failed, when something can be said (the device clock); else null. */
  publishFailure: string | null;
  deleteBlock(id: string): Promise<void>;
  deleteDesign(id: string): Promise<void>;
}

export interface CommunityPanelProps {
  user: AuthUser | null;
  onClose(): void;
  onImportBlock(template: BlockTemplate): void;
  onImportDesign(wall: Wall): void;
  customTemplates: BlockTemplate[];
  wall: Wall;
  fabricCount: number;
  onSignInPrompt(): void;
}

export type CollabRole = 'owner' | 'collaborator';

export interface CollabSession {
  collabId: string;
  ownerId: string;
  ownerName: string;
  projectName: string;
  createdAt: number;
  active: boolean;
  wall: Wall;
  fabrics: Fabric[];
  collaboratorId?: string | null;
  collaboratorName?: string | null;
}

export interface CollabCursor {
  userId: string;
  displayName: string;
  color: string;
  row: number;
  col: number;
  lastSeen: number;
}

/** A design the partner wrote, checked and with its images ready to draw; `version` counts them. */
export interface RemoteDesign {
  wall: Wall;
  fabrics: Fabric[];
  version: number;
}

export interface CollabApi {
  collabId: string | null;
  isOwner: boolean;
  session: CollabSession | null;
  remoteCursors: CollabCursor[];
  error: string | null;
  shareUrl: string | null;
  /** The partner's latest design (never this side's own writes coming back). */
  remoteDesign: RemoteDesign | null;
  /** Set while this side's latest design could not be written. */
  writeError: string | null;
  /** Why End Session or this side's pointer failed, until it next succeeds; the session goes on. */
  notice: string | null;
  createSession(projectName: string, wall: Wall, fabrics: Fabric[]): Promise<string | null>;
  joinSession(collabId: string): Promise<boolean>;
  pushState(wall: Wall, fabrics: Fabric[]): void;
  updateCursor(row: number, col: number): void;
  endSession(): Promise<void>;
  leaveSession(): Promise<void>;
}
