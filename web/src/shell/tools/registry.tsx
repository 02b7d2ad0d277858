// The one place that loads the tool modules: every tool folder of the rooms, found by one glob and
// looked up by folder name (a tool's own name, or the `module` its table row names). Each is
// imported on first use, so the bundler gives it a chunk of its own. A module that is not in the
// build has no entry: its place in the page then shows nothing, and the shell keeps only its open flag.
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

// Every tool folder of every room (a PascalCase folder directly inside a room), each its own chunk.
const FOUND: Record<string, Loader> = import.meta.glob<ToolModule>('../../*/[A-Z]*/index.{ts,tsx}');

/** Folder name (`BlockStudio`) -> the loader of its index module. */
const LOADERS: ReadonlyMap<string, Loader> = new Map(
  Object.entries(FOUND).map(([path, load]) => [path.split('/')[3], load] as const),
);

export type ToolComponent<N extends ToolName> = ComponentType<ToolPropsMap[N]>;

/**
 * Picks the component out of its module (the folder `module`, by default the component's own name):
 * a named export of the component's name, else the default of the component's own folder. The
 * module's own props type is the one of `ToolPropsMap` (both import the room's tool-props file).
 */
export function pickComponent<N extends ToolName>(
  loaded: ToolModule,
  name: N,
  module: string = name,
): ToolComponent<N> {
  const found = loaded[name] ?? (name === module ? loaded.default : undefined);
  if (typeof found !== 'function' && (typeof found !== 'object' || found === null)) {
    throw new Error(`The module ${module} has no ${name}`);
  }
  return found as ToolComponent<N>;
}

const cache = new Map<ToolName, LazyExoticComponent<ToolComponent<ToolName>>>();

/**
 * The lazily loaded component for a tool, or null while its module is not part of the build.
 * A failed load stays failed (React renders a failing tree more than once before it shows the
 * error, and a fresh import each time would never settle) until `forgetTool` is called.
 */
export function toolComponent<N extends ToolName>(
  name: N,
  module: string = name,
): LazyExoticComponent<ToolComponent<N>> | null {
  const load = LOADERS.get(module);
  if (!load) return null;
  let component = cache.get(name) as LazyExoticComponent<ToolComponent<N>> | undefined;
  if (!component) {
    component = lazy(() => load().then((loaded) => ({ default: pickComponent(loaded, name, module) })));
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

/** True when the tool's module (the folder `module`, by default its own name) is part of this build and exports the tool. */
export function hasTool(name: ToolName, module: string = name): boolean {
  return LOADERS.has(module) && !NOT_WRITTEN.has(name);
}
