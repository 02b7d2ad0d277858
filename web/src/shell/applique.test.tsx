// @vitest-environment jsdom
// Appliqué mode as the root wires it: the shapes panel and the overlay over a real design store.
import { act, useSyncExternalStore } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { createEmptyWall, createWallStore, type WallStoreHandle, type AppliquePiece, type Fabric } from '../model';
import { element, mount, unmountAll } from '../ui/test-support';
import { AppliqueLayer, AppliquePanel } from './applique';

const PHOTO =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';
const fabrics: Fabric[] = [
  { id: 'f1', name: 'Rose', imageUrl: PHOTO },
  { id: 'f2', name: 'Plain', imageUrl: 'javascript:alert(1)' },
];

function AppliqueMode({ handle }: { handle: WallStoreHandle }) {
  const { api } = useSyncExternalStore(handle.subscribe, handle.getSnapshot);
  return (
    <div className="quilt-with-applique">
      <AppliquePanel store={api} />
      <div className="wall-beneath" />
      <AppliqueLayer store={api} wallBox={{ width: 400, height: 300 }} />
    </div>
  );
}

function setUp(pieces: AppliquePiece[] = []) {
  const handle = createWallStore({
    initial: { wall: { ...createEmptyWall(4, 4), applique: pieces }, fabrics },
  });
  const api = () => handle.getSnapshot().api;
  return { handle, api, ui: <AppliqueMode handle={handle} /> };
}

const piece = (id: string, zIndex: number, patch: Partial<AppliquePiece> = {}): AppliquePiece => ({
  id,
  shapeId: 'heart',
  svgPath: 'M0 0 L10 10Z',
  name: id,
  fabricId: null,
  x: 10,
  y: 10,
  width: 15,
  height: 15,
  rotation: 0,
  zIndex,
  ...patch,
});

const press = (target: Element, type: string, x: number, y: number) =>
  act(async () => {
    target.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, clientX: x, clientY: y, button: 0 }));
  });
const click = (target: Element) => act(async () => (target as HTMLElement).click());
const pieceEl = (host: HTMLElement, id: string) => element(host, `.applique-piece[data-piece-id="${id}"]`);
const barButton = (host: HTMLElement, text: string) =>
  [...host.querySelectorAll<HTMLButtonElement>('.applique-piece-bar button')].find((b) => b.textContent === text) ??
  (() => {
    throw new Error(`no bar button ${text}`);
  })();

afterEach(unmountAll);

describe('the shapes panel', () => {
  it('filters by category, places a heart at 40 % by 15 % in the plain colour, and counts pieces', async () => {
    const { api, ui } = setUp();
    const host = await mount(ui);
    expect(element(host, '.applique-sidebar-panel h3').textContent).toBe('Shapes');
    expect(host.querySelectorAll('.applique-shape-btn')).toHaveLength(40);
    await click(
      [...host.querySelectorAll('.applique-cat-tabs button')].find((b) => b.textContent === 'Stars') as Element,
    );
    expect([...host.querySelectorAll('.applique-shape-name')].map((n) => n.textContent)).toEqual([
      '5-Point Star',
      '6-Point Star',
    ]);
    await click(element(host, '.applique-cat-tabs button'));
    await click(element(host, '.applique-shape-btn[title="Heart — click to place on quilt"]'));
    expect(api().wall.applique).toEqual([
      expect.objectContaining({
        id: expect.stringMatching(/^ap-\d+$/),
        shapeId: 'heart',
        x: 40,
        y: 40,
        width: 15,
        height: 15,
        zIndex: 0,
      }),
    ]);
    const box = pieceEl(host, api().wall.applique?.[0].id ?? '');
    expect([box.style.transform, box.style.width, box.style.height]).toEqual(['translate(40cqw, 40cqh)', '15%', '15%']);
    expect(element(box, 'path').getAttribute('fill')).toBe('#d4a574');
    expect(element(host, '.applique-hint').textContent).toBe(
      'Click a shape on the quilt to select and move it. 1 piece placed.',
    );
  });

  it('draws letters as text, never as markup', async () => {
    const { ui } = setUp([piece('a', 0, { svgPath: 'LETTER:<b>Q</b>', name: '<img src=x>' })]);
    const host = await mount(ui);
    expect(element(host, '.applique-piece text').textContent).toBe('<b>Q</b>');
    expect(host.querySelector('.applique-piece b, .applique-piece img')).toBeNull();
  });
});

describe('the overlay', () => {
  it('draws by zIndex without reordering the list, and keeps pattern ids free of piece ids', async () => {
    const odd = 'x") url(#evil) "y';
    const { api, ui } = setUp([
      piece('top', 5, { fabricId: 'f1' }),
      piece(odd, 1, { fabricId: 'f1' }),
      piece('js', 2, { fabricId: 'f2' }),
    ]);
    const host = await mount(ui);
    const drawn = [...host.querySelectorAll('.applique-piece')].map((p) => p.getAttribute('data-piece-id'));
    expect(drawn).toEqual([odd, 'js', 'top']);
    expect(api().wall.applique?.map((p) => p.id)).toEqual(['top', odd, 'js']);
    const ids = [...host.querySelectorAll('pattern')].map((p) => p.id);
    expect(ids).toHaveLength(2);
    for (const id of ids) expect(id).toMatch(/^ap-pat-[A-Za-z0-9_-]+$/);
    expect(element(pieceEl(host, 'js'), 'path').getAttribute('fill')).toBe('#d4a574');
  });

  it('selects on press, fills with the chosen fabric at once, and clears on the bare layer', async () => {
    const { api, ui } = setUp([piece('a', 0)]);
    const host = await mount(ui);
    await act(async () => api().setSelectedFabricId('f1'));
    await press(pieceEl(host, 'a'), 'pointerdown', 0, 0);
    await press(window as unknown as Element, 'pointerup', 0, 0);
    expect(api().wall.applique?.[0].fabricId).toBe('f1');
    expect(pieceEl(host, 'a').classList.contains('applique-selected')).toBe(true);
    expect(host.querySelectorAll('.applique-resize-handle')).toHaveLength(4);
    const titles = [...host.querySelectorAll('.applique-piece-bar button')].map((b) => [
      b.textContent,
      b.getAttribute('title'),
    ]);
    expect(titles).toEqual([
      ['Fill', 'Apply selected fabric'],
      ['Fwd', 'Move forward'],
      ['Back', 'Move back'],
      ['Dup', 'Duplicate'],
      ['×', 'Remove'],
    ]);
    await click(element(host, '.applique-overlay'));
    expect(host.querySelector('.applique-piece-bar')).toBeNull();
  });

  it('clears the selection on a click that passes beside the pieces to the wall, inside the layer only', async () => {
    const { ui } = setUp([piece('a', 0)]);
    const host = await mount(ui);
    vi.spyOn(element(host, '.applique-overlay'), 'getBoundingClientRect').mockReturnValue(new DOMRect(0, 0, 400, 300));
    const selected = () => pieceEl(host, 'a').classList.contains('applique-selected');
    await click(pieceEl(host, 'a'));
    for (const [x, y, still] of [
      [450, 120, true],
      [200, 320, true],
      [200, 120, false],
    ] as const) {
      await press(element(host, '.wall-beneath'), 'click', x, y);
      expect(selected(), `a click at ${x}, ${y}`).toBe(still);
    }
    await click(pieceEl(host, 'a'));
    await click(barButton(host, 'Fwd'));
    expect(selected()).toBe(true);
  });

  it('drags in per cent of the on-screen layer, clamped at 90, and resizes from a corner to the minimum', async () => {
    const { api, ui } = setUp([piece('a', 0, { x: 40, y: 40 })]);
    const host = await mount(ui);
    // The layer is shown at 200 %: 400 by 300 on the page becomes 800 by 600 on screen.
    vi.spyOn(element(host, '.applique-overlay'), 'getBoundingClientRect').mockReturnValue(new DOMRect(0, 0, 800, 600));
    await press(pieceEl(host, 'a'), 'pointerdown', 100, 100);
    await press(window as unknown as Element, 'pointermove', 180, 130);
    await press(window as unknown as Element, 'pointerup', 180, 130);
    expect(api().wall.applique?.[0]).toMatchObject({ x: 50, y: 45 });
    await press(pieceEl(host, 'a'), 'pointerdown', 0, 0);
    await press(window as unknown as Element, 'pointerup', 5000, 0);
    expect(api().wall.applique?.[0]).toMatchObject({ x: 90, y: 45 });
    await press(element(host, '[data-corner="top-left"]'), 'pointerdown', 0, 0);
    await press(window as unknown as Element, 'pointerup', 800, 600);
    expect(api().wall.applique?.[0]).toMatchObject({ x: 102, y: 57, width: 3, height: 3 });
  });

  it('moves a piece through a stack of three with Fwd and Back, duplicates on top and removes with undo', async () => {
    const { api, ui } = setUp([piece('a', 0), piece('b', 1), piece('c', 2)]);
    const host = await mount(ui);
    const order = () => [...host.querySelectorAll('.applique-piece')].map((p) => p.getAttribute('data-piece-id'));
    await click(pieceEl(host, 'a'));
    await click(barButton(host, 'Fwd'));
    expect(order()).toEqual(['b', 'a', 'c']);
    await click(barButton(host, 'Fwd'));
    expect(order()).toEqual(['b', 'c', 'a']);
    await click(barButton(host, 'Back'));
    await click(barButton(host, 'Back'));
    expect(order()).toEqual(['a', 'b', 'c']);
    await click(barButton(host, 'Dup'));
    const pieces = api().wall.applique ?? [];
    expect(pieces[3]).toMatchObject({ x: 13, y: 13, zIndex: 3 });
    expect(pieceEl(host, pieces[3].id).classList.contains('applique-selected')).toBe(true);
    await click(barButton(host, '×'));
    expect(api().wall.applique).toHaveLength(3);
    expect(host.querySelector('.applique-piece-bar')).toBeNull();
    await act(async () => api().undo());
    expect(api().wall.applique).toHaveLength(4);
  });
});

describe('the SVG import', () => {
  const choose = async (host: HTMLElement, file: File) => {
    const input = element<HTMLInputElement>(host, 'input[type="file"]');
    Object.defineProperty(input, 'files', { value: [file], configurable: true });
    await act(async () => {
      input.dispatchEvent(new Event('change', { bubbles: true }));
      await new Promise((r) => setTimeout(r, 0));
    });
    return input;
  };

  it.each([
    ['my.star.svg', '<svg><path d="M1 1 L5 5Z"/></svg>', null, 'my.star'],
    [
      'bad.svg',
      '<svg onload="x()"><path d="M1 1Z"/></svg>',
      'This SVG contains disallowed content and cannot be imported.',
      null,
    ],
    ['x.svg', '<svg><path d="M1 1 x"/></svg>', 'This SVG path contains invalid characters.', null],
    ['empty.svg', '<svg/>', null, null],
  ])('%s', async (name, text, alertText, pieceName) => {
    const alert = vi.spyOn(window, 'alert').mockImplementation(() => {});
    const { api, ui } = setUp();
    const host = await mount(ui);
    const input = await choose(host, new File([text], name, { type: 'image/svg+xml' }));
    expect(alert.mock.calls).toEqual(alertText ? [[alertText]] : []);
    const pieces = api().wall.applique ?? [];
    expect(pieces.map((p) => p.name)).toEqual(pieceName ? [pieceName] : []);
    if (pieceName) expect(pieces[0].shapeId).toMatch(/^custom-\d+$/);
    expect(input.value).toBe('');
    alert.mockRestore();
  });

  it('refuses a file over 1 MiB before reading it', async () => {
    const alert = vi.spyOn(window, 'alert').mockImplementation(() => {});
    const { api, ui } = setUp();
    const host = await mount(ui);
    const big = new File(['x'], 'big.svg');
    Object.defineProperty(big, 'size', { value: 1_048_577 });
    const text = vi.spyOn(big, 'text');
    await choose(host, big);
    expect(alert.mock.calls).toEqual([['SVG file too large (max 1MB).']]);
    expect(text).not.toHaveBeenCalled();
    expect(api().wall.applique ?? []).toEqual([]);
    alert.mockRestore();
  });
});
