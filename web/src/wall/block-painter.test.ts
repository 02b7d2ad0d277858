// The render core on a recording canvas: the wall's and the exports' looks of one block, the
// photo fitted over a region's box as the wall shows it, and the marks of the interactive layer.
import { describe, expect, it } from 'vitest';
import type { BlockTemplate, PlacedBlock } from '../model';
import {
  EXPORT_OUTLINE,
  paintBlock,
  TileCache,
  WALL_OUTLINE,
  type BlockLook,
  type PaintPhoto,
  type PartialPaint,
} from './block-painter';
import { regionFills, type RegionFill } from './quilt-plan';

type Call = [string, ...unknown[]];

/** A 2D context that records what is drawn, with the fill and stroke in force at each call. */
function recorder() {
  const calls: Call[] = [];
  const state = { fillStyle: '' as unknown, strokeStyle: '', lineWidth: 0, globalAlpha: 1 };
  const saved: (typeof state)[] = [];
  const ctx = new Proxy(state as Record<string, unknown>, {
    get(target, key: string) {
      if (key in target) return target[key];
      if (key === 'canvas') return { width: 100, height: 100 };
      if (key === 'createPattern')
        return (source: unknown) => {
          const pattern = { source, transform: null as unknown, setTransform: (m: unknown) => (pattern.transform = m) };
          return pattern;
        };
      // The tests paint at one canvas pixel a view-box unit.
      if (key === 'getTransform') return () => ({ a: 1, b: 0, c: 0, d: 1, e: 0, f: 0 });
      return (...args: unknown[]) => {
        if (key === 'save') saved.push({ ...state });
        if (key === 'restore') Object.assign(state, saved.pop());
        if (key === 'fill') calls.push(['fill', target.fillStyle]);
        else if (key === 'stroke') calls.push(['stroke', target.strokeStyle, target.lineWidth, target.globalAlpha]);
        else calls.push([key, ...args]);
      };
    },
    set(target, key: string, value) {
      target[key] = value;
      return true;
    },
  });
  return { ctx: ctx as unknown as CanvasRenderingContext2D, calls };
}

(globalThis as { Path2D?: unknown }).Path2D ??= class {
  constructor(readonly d: string) {}
};
(globalThis as { DOMMatrix?: unknown }).DOMMatrix ??= class {
  ops: unknown[][] = [];
  translate(...a: number[]) {
    this.ops.push(['translate', ...a]);
    return this;
  }
  rotate(...a: number[]) {
    this.ops.push(['rotate', ...a]);
    return this;
  }
  scale(...a: number[]) {
    this.ops.push(['scale', ...a]);
    return this;
  }
};
/** A canvas for the photo crops that remembers what was drawn on it. */
(globalThis as { OffscreenCanvas?: unknown }).OffscreenCanvas ??= class {
  drawn: unknown[] = [];
  constructor(
    readonly width: number,
    readonly height: number,
  ) {}
  getContext() {
    return { drawImage: (...a: unknown[]) => this.drawn.push(...a) };
  }
};

const template: BlockTemplate = {
  id: 't',
  name: 'T',
  category: 'foundation',
  gridSize: 2,
  defaultSizeInches: 12,
  viewBox: '0 0 200 200',
  regions: [
    { id: 'left', name: 'Left', path: 'M 0 0 H 100 V 200 H 0 Z' },
    { id: 'right', name: 'Right', path: 'M 100 0 H 200 V 200 H 100 Z' },
    { id: 'arc', name: 'Arc', path: 'M 0 100 A 100 100 0 0 0 200 100 Z' },
  ],
};
const assign = (regionId: string, fabricId: string, rotation = 0) => ({ regionId, fabricId, rotation, scale: 1 });
const block = (...fabricAssignments: ReturnType<typeof assign>[]): PlacedBlock => ({
  id: 'b',
  templateId: 't',
  fabricAssignments,
  rotation: 0,
  row: 0,
  col: 0,
});
const bitmap = { width: 512, height: 384 } as unknown as CanvasImageSource;
const PHOTO: PaintPhoto = { image: bitmap, width: 1200, height: 900 };
const images = new Map([['f', 'data:image/jpeg;base64,AAAA']]);

function paint(b: PlacedBlock, look: Partial<BlockLook> = {}, greys?: number) {
  const { ctx, calls } = recorder();
  const fills = regionFills(template, b, images, greys);
  const photo = (f: RegionFill) => (f.fabricId === 'f' ? PHOTO : null);
  paintBlock(
    { ctx, x: 0, y: 0, n: 200, tiles: new TileCache(() => recorder() as never) },
    { block: b, template, fills, photo },
    {
      fit: 'cover',
      outline: WALL_OUTLINE,
      ...look,
    },
  );
  return calls;
}

describe('the wall look', () => {
  it('outlines filled regions dark and unfilled ones light, the selected region and block blue', () => {
    const calls = paint(block(assign('left', 'gone')), { isSelected: true, selectedRegionId: 'right' });
    expect(calls.filter((c) => c[0] === 'stroke').map((c) => c.slice(1, 3))).toEqual([
      ['#555', 1.5], // assigned to a fabric that is gone: still filled
      ['#2196F3', 3],
      ['#999', 1],
    ]);
    expect(calls.filter((c) => c[0] === 'fill').map((c) => c[1])).toEqual(['#e8e8e8', '#d0d0d0', '#c0c0c0']);
    expect(calls.at(-2)).toEqual(['strokeRect', 0, 0, 200, 200]);
  });

  it('fits a photo over the region box, centred and cropped, drawn from its smaller copy', () => {
    const calls = paint(block(assign('right', 'f')));
    // 1200 x 900 over 100 x 200: scaled by 2/9 to 266.7 x 200, the middle 450 x 900 shown; in
    // the 512-pixel copy that is 192 x 384 from x 160.
    const draws = calls.filter((c) => c[0] === 'drawImage');
    expect(draws).toHaveLength(1);
    const [, image, ...rest] = draws[0];
    expect(image).toBe(bitmap);
    expect(rest.map((v) => Math.round(Number(v) * 100) / 100)).toEqual([160, 0, 192, 384, 100, 0, 100, 200]);
  });

  it.each([
    // The arc's box counts its end points only (a line at y 100): it bulges 100 below it.
    ['reaching past its box', assign('arc', 'f'), 0],
    ['turned 30 degrees', assign('left', 'f', 30), 30],
    ['turned a quarter', assign('left', 'f', 90), 90],
  ])('fills a region %s with one repeating crop of its photo, turned about the box centre', (_, a, turn) => {
    const calls = paint(block(a));
    // Copies of the photo laid edge to edge left a light line where they met.
    expect(calls.filter((c) => c[0] === 'drawImage')).toEqual([]);
    const [fill] = calls.filter((c) => c[0] === 'fill' && typeof c[1] === 'object');
    const pattern = fill[1] as { source: { drawn: unknown[] }; transform: { ops: unknown[] } };
    // The box's crop of the 512-pixel copy, at most its own pixels.
    const box = a.regionId === 'arc' ? [0, 100, 200, 1] : [0, 0, 100, 200];
    const drawn = pattern.source.drawn.map((v) => (typeof v === 'number' ? Math.round(v) : v));
    expect(drawn[0]).toBe(bitmap);
    expect(drawn.slice(7)).toEqual([
      Math.min(Math.ceil(Number(drawn[3])), box[2]),
      Math.min(Math.ceil(Number(drawn[4])), box[3]),
    ]);
    const [cx, cy] = [box[0] + box[2] / 2, box[1] + box[3] / 2];
    const [tw, th] = drawn.slice(7) as number[];
    expect(pattern.transform.ops).toEqual([
      ['translate', cx, cy],
      ['rotate', turn],
      ['translate', box[0] - cx, box[1] - cy],
      ['scale', box[2] / tw, box[3] / th],
    ]);
  });

  it('saves a canvas state only for the block and for the clip of each photo, each one restored', () => {
    // Every saved state is an object left for the page's collector: one per region of a 40 x 40
    // wall was 100 MB of them after its first render.
    const calls = paint(block(assign('left', 'f'), assign('right', 'f')));
    const count = (op: string) => calls.filter((c) => c[0] === op).length;
    expect([count('save'), count('restore')]).toEqual([3, 3]);
  });

  it('dims the region under the pointer as one picture', () => {
    const calls = paint(block(), { hover: { index: 1, opacity: 0.7 } });
    expect(calls.filter((c) => c[0] === 'stroke').map((c) => c[3])).toEqual([1, 0.7, 1]);
  });
});

describe('painting part of a block again', () => {
  const apart: BlockTemplate = {
    ...template,
    regions: [
      { id: 'a', name: 'A', path: 'M 0 0 H 60 V 60 H 0 Z' },
      { id: 'b', name: 'B', path: 'M 140 140 H 200 V 200 H 140 Z' },
      { id: 'c', name: 'C', path: 'M 0 140 H 60 V 200 H 0 Z' },
    ],
  };
  function repaint(only: PartialPaint, look: Partial<BlockLook> = {}) {
    const { ctx, calls } = recorder();
    const b = { ...block(), templateId: 'apart' };
    const fills = regionFills(apart, b, images);
    paintBlock(
      { ctx, x: 0, y: 0, n: 200, only },
      { block: b, template: apart, fills, photo: () => null },
      { fit: 'cover', outline: WALL_OUTLINE, ground: '#fff', ...look },
    );
    return calls;
  }

  it.each([
    ['a region', [0], ['#e8e8e8'], [-4, -4, 68, 68]],
    ['two regions, the box round both', [0, 1], ['#e8e8e8', '#d0d0d0', '#c0c0c0'], [-4, -4, 208, 208]],
  ])('paints only the regions reaching into the pixels of %s, cleared first', (_, regions, filled, part) => {
    const calls = repaint({ regions, outline: false });
    expect(calls.filter((c) => c[0] === 'fill').map((c) => c[1])).toEqual(filled);
    const clear = calls.findIndex((c) => c[0] === 'clearRect');
    expect(calls[clear]).toEqual(['clearRect', ...part]);
    expect(calls.findIndex((c) => c[0] === 'fillRect')).toBeGreaterThan(clear);
  });

  it('adds a new block outline over the whole picture before painting the part', () => {
    const calls = repaint({ regions: [0], outline: true }, { isSelected: true, selectedRegionId: 'a' });
    const outlines = calls.map((c, i) => (c[0] === 'strokeRect' ? i : -1)).filter((i) => i >= 0);
    expect(outlines).toHaveLength(2);
    expect(outlines[0]).toBeLessThan(calls.findIndex((c) => c[0] === 'clearRect'));
    expect(calls.filter((c) => c[0] === 'stroke').map((c) => c.slice(1, 3))).toEqual([['#2196F3', 3]]);
  });

  it('paints nothing for no region and no new outline', () => {
    expect(repaint({ regions: [], outline: false }).filter((c) => /fill|stroke|clear/.test(c[0]))).toEqual([]);
  });
});

describe('the exports look', () => {
  it('tiles photos, keeps outlines inside regions, greys by ten and paints a white ground', () => {
    const eleven = {
      ...template,
      regions: Array.from({ length: 11 }, (_, i) => ({ ...template.regions[0], id: `r${i}` })),
    };
    const { ctx, calls } = recorder();
    const b = block(assign('r0', 'f'));
    const fills = regionFills(eleven, b, images, 10);
    const look: BlockLook = { fit: 'tile', outline: EXPORT_OUTLINE, ground: '#ffffff' };
    const tiles = new TileCache(() => recorder() as never);
    paintBlock({ ctx, x: 0, y: 0, n: 300, tiles }, { block: b, template: eleven, fills, photo: () => PHOTO }, look);
    expect(calls.find((c) => c[0] === 'fillRect')).toEqual(['fillRect', 0, 0, 300, 300]);
    const fillsSeen = calls.filter((c) => c[0] === 'fill').map((c) => c[1]);
    expect(typeof fillsSeen[0]).toBe('object'); // the fabric's tile pattern
    expect(fillsSeen.slice(1)).toEqual([...fills.slice(1).map((f) => f.colour)]);
    expect(fillsSeen[10]).toBe('#e8e8e8');
    expect(calls.filter((c) => c[0] === 'clip')).toHaveLength(1 + 11);
    expect(new Set(calls.filter((c) => c[0] === 'stroke').map((c) => `${c[1]} ${c[2]}`))).toEqual(new Set(['#999 1']));
  });
});
