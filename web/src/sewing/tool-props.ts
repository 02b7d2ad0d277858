// What the shell hands to each of the sewing room's lazily loaded tools. Kept apart from the tool
// modules so the shell can name them without pulling a tool into the main bundle.
import type { Fabric, QuiltMathResult, Wall } from '../model';

export interface YardageCalculatorProps {
  wall: Wall;
  fabrics: Fabric[];
  onClose(): void;
  /** Opens the cut list; the calculator closes itself first. Without it there is no link. */
  onOpenCutList?(): void;
  /** False while the cut list is not part of this build: the link shows, disabled. */
  cutListAvailable?: boolean;
}

export interface CuttingInstructionsProps {
  wall: Wall;
  fabrics: Fabric[];
  onClose(): void;
}

export interface AssemblyGuideProps {
  wall: Wall;
  fabrics: Fabric[];
  onClose(): void;
}

export interface QuiltMathWizardProps {
  /** Read only for the starting values. */
  wall: Wall;
  /** The wizard closes itself after applying. */
  onApply(result: QuiltMathResult): void;
  onClose(): void;
}
