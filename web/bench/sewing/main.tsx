// The benchmark page: a 40 x 40 wall of "double-nine-patch" (49 regions a block), every region
// assigned, shown in the cut list and the assembly guide as the shell shows them. run.mjs calls
// the functions on window.__sewingBench and reads the times they return.
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import { createEmptyWall, type Fabric, type Wall } from '../../src/model';
import { findTemplate } from '../../src/catalogue';
import { CuttingInstructions } from '../../src/sewing/bench';
import { AssemblyGuide } from '../../src/sewing/bench';
// The app's stylesheet (the shell's benchmark face brings it).
import '../../src/shell/bench';

const SIDE = 40;
const TEMPLATE = 'double-nine-patch';

const fabrics: Fabric[] = Array.from({ length: 6 }, (_, i) => ({ id: `f${i}`, name: `Fabric ${i + 1}`, imageUrl: '' }));

function benchWall(): Wall {
  const template = findTemplate(TEMPLATE);
  if (!template) throw new Error(`no ${TEMPLATE}`);
  const wall = createEmptyWall(SIDE, SIDE);
  for (let row = 0; row < SIDE; row++) {
    for (let col = 0; col < SIDE; col++) {
      wall.blocks.push({
        id: `b-${row}-${col}`,
        templateId: TEMPLATE,
        row,
        col,
        rotation: 0,
        fabricAssignments: template.regions.map((r, i) => ({
          regionId: r.id,
          fabricId: fabrics[(i + row + col) % fabrics.length].id,
          rotation: 0,
          scale: 1,
        })),
      });
    }
  }
  return { ...wall, sashing: { enabled: true, widthInches: 2, fabricId: 'f0', cornerFabricId: 'f1' } };
}

let wall = benchWall();
const host = document.getElementById('root') as HTMLElement;
const root = createRoot(host);
const noop = () => {};

/** Milliseconds from the start to the end of React's commit, before style and layout. */
let lastCommit = 0;

/** Milliseconds from the start to the end of the commit with style and layout done. */
function settled(start: number): number {
  lastCommit = performance.now() - start;
  void document.body.offsetHeight;
  return performance.now() - start;
}

function render(tool: 'cut' | 'assembly') {
  return tool === 'cut' ? (
    <CuttingInstructions wall={wall} fabrics={fabrics} onClose={noop} />
  ) : (
    <AssemblyGuide wall={wall} fabrics={fabrics} onClose={noop} />
  );
}

function open(tool: 'cut' | 'assembly'): number {
  flushSync(() => root.render(null));
  const start = performance.now();
  flushSync(() => root.render(render(tool)));
  return settled(start);
}

/** A click on a control of the open dialog, flushed as React flushes a discrete event. */
function click(selector: string): number {
  const el = host.querySelector<HTMLElement>(selector);
  if (!el) throw new Error(`no ${selector}`);
  const start = performance.now();
  flushSync(() => el.click());
  return settled(start);
}

/** The wall changes under the open dialog (the sashing switched), as after a Finish panel change. */
function wallChange(tool: 'cut' | 'assembly'): number {
  const s = wall.sashing;
  wall = { ...wall, sashing: s ? { ...s, enabled: !s.enabled } : undefined };
  const start = performance.now();
  flushSync(() => root.render(render(tool)));
  return settled(start);
}

let finished = false;
let bias = false;

Object.assign(window, {
  __sewingBench: {
    regions: SIDE * SIDE * 49,
    openCutList: () => open('cut'),
    switchView: () => {
      finished = !finished;
      return click(`.cutting-view .btn:nth-of-type(${finished ? 2 : 1})`);
    },
    switchBinding: () => {
      bias = !bias;
      return click(`.cutting-settings .btn:nth-of-type(${bias ? 2 : 1})`);
    },
    cutListWallChange: () => wallChange('cut'),
    openAssembly: () => open('assembly'),
    assemblyWallChange: () => wallChange('assembly'),
    lastCommit: () => lastCommit,
    /** Milliseconds from opening the guide until every step is in the list (rendered in slices). */
    assemblyComplete: () =>
      new Promise<number>((resolve) => {
        const start = performance.now();
        flushSync(() => root.render(null));
        flushSync(() => root.render(render('assembly')));
        const total = wall.rows * (wall.cols - 1) + (wall.rows - 1) * 2;
        const check = () => {
          if (host.querySelectorAll('.assembly-steps li').length >= total) resolve(performance.now() - start);
          else requestAnimationFrame(check);
        };
        check();
      }),
    counts: () => ({
      cutRows: host.querySelectorAll('.cutting-groups tbody tr').length,
      steps: host.querySelectorAll('.assembly-steps li').length,
    }),
  },
});
