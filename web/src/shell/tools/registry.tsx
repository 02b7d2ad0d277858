// The one place that knows where the ten tool modules live. Each is imported on first use, so
// the bundler gives it a chunk of its own. A module that is not in the build yet has no entry:
// its place in the page then shows nothing, and the shell keeps only its open flag.
import { lazy, type ComponentType, type LazyExoticComponent } from 'react';
import type {
  AssemblyGuideProps,
  CuttingInstructionsProps,
  QuiltMathWizardProps,
  YardageCalculatorProps,
} from '../../sewing';
import type { BlockDesignerProps, BlockStudioProps, ColorStudioTabProps, PaperPiecingTabProps } from '../../blocks';
import type { PatternTracerProps, PhotoMosaicProps } from '../../photo';
import type { AccountPanelProps, CommunityPanelProps, ProjectManagerProps } from '../../cloud';

/** Each tool component's props, as the shell hands them over; a `<Tool>` place is checked against it. */
export interface ToolPropsMap {
  ProjectManager: ProjectManagerProps;
  AccountPanel: AccountPanelProps;
  YardageCalculator: YardageCalculatorProps;
  BlockDesigner: BlockDesignerProps;
  CuttingInstructions: CuttingInstructionsProps;
  AssemblyGuide: AssemblyGuideProps;
  PatternTracer: PatternTracerProps;
  BlockStudio: BlockStudioProps;
  ColorStudioTab: ColorStudioTabProps;
  PaperPiecingTab: PaperPiecingTabProps;
  QuiltMathWizard: QuiltMathWizardProps;
  PhotoMosaic: PhotoMosaicProps;
  CommunityPanel: CommunityPanelProps;
}

export type ToolName = keyof ToolPropsMap;

type ToolModule = Record<string, unknown>;
type Loader = () => Promise<ToolModule>;

const FOUND: Record<string, Loader> = import.meta.glob<ToolModule>([
  '../../cloud/ProjectManager/index.{ts,tsx}',
  '../../cloud/AccountPanel/index.{ts,tsx}',
  '../../cloud/CommunityPanel/index.{ts,tsx}',
  '../../sewing/YardageCalculator/index.{ts,tsx}',
  '../../sewing/CuttingInstructions/index.{ts,tsx}',
  '../../sewing/AssemblyGuide/index.{ts,tsx}',
  '../../sewing/QuiltMathWizard/index.{ts,tsx}',
  '../../blocks/BlockDesigner/index.{ts,tsx}',
  '../../blocks/BlockStudio/index.{ts,tsx}',
  '../../photo/PatternTracer/index.{ts,tsx}',
  '../../photo/PhotoMosaic/index.{ts,tsx}',
]);

/** Component name -> the module folder that exports it (Block Studio yields three). */
export const TOOL_MODULES: Readonly<Record<ToolName, string>> = {
  ProjectManager: 'cloud/ProjectManager',
  AccountPanel: 'cloud/AccountPanel',
  YardageCalculator: 'sewing/YardageCalculator',
  BlockDesigner: 'blocks/BlockDesigner',
  CuttingInstructions: 'sewing/CuttingInstructions',
  AssemblyGuide: 'sewing/AssemblyGuide',
  PatternTracer: 'photo/PatternTracer',
  BlockStudio: 'blocks/BlockStudio',
  ColorStudioTab: 'blocks/BlockStudio',
  PaperPiecingTab: 'blocks/BlockStudio',
  QuiltMathWizard: 'sewing/QuiltMathWizard',
  PhotoMosaic: 'photo/PhotoMosaic',
  CommunityPanel: 'cloud/CommunityPanel',
};

export type ToolComponent<N extends ToolName> = ComponentType<ToolPropsMap[N]>;

function loaderFor(name: ToolName): Loader | undefined {
  const folder = TOOL_MODULES[name];
  return FOUND[`../../${folder}/index.tsx`] ?? FOUND[`../../${folder}/index.ts`];
}

/**
 * Picks the component out of its module: a named export of the component's name, else the default.
 * The module's own props type is the one of `ToolPropsMap` (both import the room's tool-props file).
 */
export function pickComponent<N extends ToolName>(module: ToolModule, name: N): ToolComponent<N> {
  const found = module[name] ?? (name === TOOL_MODULES[name].split('/')[1] ? module.default : undefined);
  if (typeof found !== 'function' && (typeof found !== 'object' || found === null)) {
    throw new Error(`The module ${TOOL_MODULES[name]} has no ${name}`);
  }
  return found as ToolComponent<N>;
}

const cache = new Map<ToolName, LazyExoticComponent<ToolComponent<ToolName>>>();

/**
 * The lazily loaded component for a tool, or null while its module is not part of the build.
 * A failed load stays failed (React renders a failing tree more than once before it shows the
 * error, and a fresh import each time would never settle) until `forgetTool` is called.
 */
export function toolComponent<N extends ToolName>(name: N): LazyExoticComponent<ToolComponent<N>> | null {
  const load = loaderFor(name);
  if (!load) return null;
  let component = cache.get(name) as LazyExoticComponent<ToolComponent<N>> | undefined;
  if (!component) {
    component = lazy(() => load().then((module) => ({ default: pickComponent(module, name) })));
    cache.set(name, component as LazyExoticComponent<ToolComponent<ToolName>>);
  }
  return component;
}

/** Drops a tool's component after a failed load, so the next render imports the module afresh. */
export function forgetTool(name: ToolName): void {
  cache.delete(name);
}

/** Components a module of this build will export but does not yet (every one is written now). */
const NOT_WRITTEN: ReadonlySet<ToolName> = new Set<ToolName>([]);

/** True when the tool's module is part of this build and exports the tool. */
export function hasTool(name: ToolName): boolean {
  return loaderFor(name) !== undefined && !NOT_WRITTEN.has(name);
}
