// The appliqué benchmark's page: the wall benchmark's 20 x 20 photo wall with 40 fabric-filled
// appliqué pieces over it, as appliqué mode lays them. The script drives it through
// window.__appliqueBench: each pointer move of a drag is timed to the next frame, and the wall
// cells whose DOM changed are counted. It also times the SVG import check on hostile files.
import { useSyncExternalStore } from 'react';
import type { Root } from 'react-dom/client';
import { findTemplate } from '../../src/catalogue';
import { createWallStore, type AppliquePiece, type Fabric, type WallStoreHandle } from '../../src/model';
import { AppliqueOverlay, DesignWall } from '../../src/wall';
import { readSvgText } from '../../src/wall/bench';
import { benchWall, STAND_IN } from './bench-page';
import { benchFabrics } from './fabrics';

const PIECES = 40;
const STAR = 'M50 5 L61 35 L95 35 L68 55 L79 90 L50 70 L21 90 L32 55 L5 35 L39 35Z';

function benchPieces(fabrics: Fabric[]): AppliquePiece[] {
  return Array.from({ length: PIECES }, (_, i) => ({
    id: `ap-${i}`,
    shapeId: i % 2 ? 'star-5' : 'letter-q',
    svgPath: i % 2 ? STAR : 'LETTER:Q',
    name: `Piece ${i}`,
    fabricId: fabrics[i % fabrics.length].id,
    x: (i % 8) * 11 + 2,
    y: Math.floor(i / 8) * 17 + 4,
    width: 8,
    height: 8,
    rotation: 0,
    zIndex: i,
  }));
}

const ignore = () => {};

function AppliqueBench({ handle }: { handle: WallStoreHandle }) {
  const { api } = useSyncExternalStore(handle.subscribe, handle.getSnapshot);
  return (
    <div className="quilt-with-applique" style={{ position: 'relative', width: 1000, height: 1000 }}>
      <DesignWall
        wall={api.wall}
        fabrics={api.fabrics}
        selectedBlockId={null}
        selectedRegionId={null}
        selectedTemplateId={null}
        selectedFabricId={null}
        onClickRegion={ignore}
        onClickBlock={ignore}
        onPlaceBlock={api.placeBlock}
        onRemoveBlock={api.removeBlock}
        onSwapBlocks={api.swapBlocks}
      />
      <AppliqueOverlay
        pieces={api.wall.applique ?? []}
        fabrics={api.fabrics}
        selectedFabricId={null}
        onAddPiece={api.addApplique}
        onUpdatePiece={api.updateApplique}
        onRemovePiece={api.removeApplique}
        onReorderPiece={api.reorderApplique}
        containerWidth={1000}
        containerHeight={1000}
      />
    </div>
  );
}

const nextFrame = () => new Promise<void>((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

function pointer(type: string, x: number, y: number): PointerEvent {
  return new PointerEvent(type, {
    bubbles: true,
    cancelable: true,
    clientX: x,
    clientY: y,
    button: 0,
    pointerType: 'mouse',
    isPrimary: true,
  });
}

/** One drag of `steps` moves on a piece: each move timed from dispatch to the next frame. */
async function drag(steps: number, index: number) {
  const el = document.querySelector<HTMLElement>(`.applique-piece[data-piece-id="ap-${index}"]`);
  if (!el) throw new Error('no piece to drag');
  const box = el.getBoundingClientRect();
  const [x0, y0] = [box.left + box.width / 2, box.top + box.height / 2];
  const touched = new Set<Element>();
  const observer = new MutationObserver((records) => {
    for (const m of records) {
      const t = m.target instanceof Element ? m.target : m.target.parentElement;
      const cell = t?.closest('.wall-cell');
      if (cell) touched.add(cell);
    }
  });
  observer.observe(document.querySelector('.design-wall-canvas') as Element, {
    subtree: true,
    childList: true,
    attributes: true,
    characterData: true,
  });
  el.dispatchEvent(pointer('pointerdown', x0, y0));
  await nextFrame();
  const frames: number[] = [];
  for (let i = 1; i <= steps; i++) {
    const t0 = performance.now();
    window.dispatchEvent(pointer('pointermove', x0 + i * 3, y0 + i * 2));
    await nextFrame();
    frames.push(performance.now() - t0);
  }
  window.dispatchEvent(pointer('pointerup', x0 + steps * 3, y0 + steps * 2));
  await nextFrame();
  observer.disconnect();
  const moved = document.querySelector<HTMLElement>(`.applique-piece[data-piece-id="ap-${index}"]`)?.style.left;
  return { frames, cellsTouched: touched.size, movedTo: moved };
}

/** Hostile and plain 1 MiB texts for the import check, each timed `runs` times (ms). */
function importCheck(runs: number) {
  const MiB = 1_048_576;
  const cases: Record<string, string> = {
    'repeated "on"': 'on'.repeat(MiB / 2),
    'repeated "on" and spaces': 'onx '.repeat(MiB / 4),
    'word runs without "="': `${'onclickhandler'.repeat(MiB / 14)}`,
    'plain path file': `<svg xmlns="http://www.w3.org/2000/svg"><path d="${'L1 2 '.repeat((MiB - 64) / 5)}"/></svg>`,
  };
  const out: Record<string, { median: number; worst: number; result: string }> = {};
  for (const [name, text] of Object.entries(cases)) {
    const times: number[] = [];
    let result = '';
    for (let i = 0; i < runs; i++) {
      const t0 = performance.now();
      result = readSvgText(text).kind;
      times.push(performance.now() - t0);
    }
    times.sort((a, b) => a - b);
    out[name] = { median: times[Math.floor(runs / 2)], worst: times[runs - 1], result };
  }
  return out;
}

/** The plain pattern on a small hostile text, to show what the scanner replaces. */
function patternCheck(kib: number) {
  const text = 'on'.repeat((kib * 1024) / 2);
  const t0 = performance.now();
  /on\w+\s*=/i.test(text);
  return performance.now() - t0;
}

export function startAppliqueBench(root: Root): void {
  const fabrics = benchFabrics();
  const drawn = findTemplate('bear-paw');
  const template = drawn ?? STAND_IN;
  const wall = { ...benchWall(template, fabrics, !drawn), applique: benchPieces(fabrics) };
  const handle = createWallStore({ initial: { wall, fabrics } });
  root.render(<AppliqueBench handle={handle} />);
  (window as unknown as { __appliqueBench: unknown }).__appliqueBench = {
    ready: () =>
      document.querySelectorAll('.applique-piece').length === PIECES && !!document.querySelector('.wall-cell'),
    drag,
    importCheck,
    patternCheck,
    patterns: () => document.querySelectorAll('.applique-overlay pattern').length,
  };
}
