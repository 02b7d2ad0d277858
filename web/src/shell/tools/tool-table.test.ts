import { describe, expect, it, vi } from 'vitest';
import { createEmptyWall, createWallStore } from '../../model';
import type { AccountPanelProps } from '../../cloud';
import type { BlockTemplate, Fabric, WallStore } from '../../model';
import { DIALOGS, type DialogName } from '../dialog-names';
import { TOOL_TABLE, type ToolContext } from './tool-table';

const star: BlockTemplate = {
  id: 'made-1',
  name: 'Star',
  category: 'foundation',
  gridSize: 1,
  defaultSizeInches: 12,
  viewBox: '0 0 10 10',
  regions: [{ id: 'centre', name: 'Centre', path: 'M0 0H5V5Z' }],
};
const navy: Fabric = { id: 'navy', name: 'Navy', imageUrl: 'data:image/png;base64,bmF2eQ==' };
const photo = 'data:image/jpeg;base64,cGhvdG8=';

/** A real store on a 2 x 2 wall with one fabric, and a page that records what it was asked. */
function page(dialog: DialogName) {
  const handle = createWallStore({
    initial: { wall: createEmptyWall(2, 2), fabrics: [navy] },
    isDesktopHost: () => true,
  });
  const closed: string[] = [];
  /** Every dialog a row names through the page, to check the names against the root's. */
  const named: string[] = [];
  const chooseTemplate = vi.fn();
  const onDesignMode = vi.fn();
  const store = (): WallStore => handle.getSnapshot().api;
  const closer = (name: string) => {
    named.push(name);
    return () => void closed.push(name);
  };
  const context: ToolContext = {
    store: store(),
    wall: store().wall,
    fabrics: store().fabrics,
    templates: [],
    studioTab: 'design',
    account: {} as AccountPanelProps,
    chooseTemplate,
    onDesignMode,
    open: (name) => void named.push(name),
    closer,
    canOpen: (name) => named.push(name) > 0,
    close: closer(dialog),
  };
  return { context, closed, named, chooseTemplate, onDesignMode, store, flush: () => handle.flush() };
}

type Results = Record<string, (...args: unknown[]) => void>;
type Page = ReturnType<typeof page>;

describe('what each tool hands back', () => {
  it.each<[string, DialogName, string, unknown[], DialogName[], (p: Page) => void]>([
    [
      'a designed block joins the design',
      'blockDesigner',
      'onSave',
      [star],
      ['blockDesigner'],
      (p) => {
        expect(p.store().wall.customTemplates?.map((t) => t.id)).toEqual(['made-1']);
        expect(p.chooseTemplate).not.toHaveBeenCalled();
      },
    ],
    [
      'a recoloured block joins the design and is chosen',
      'colorWorkshop',
      'onSave',
      [star],
      ['colorWorkshop'],
      (p) => {
        expect(p.store().wall.customTemplates?.map((t) => t.id)).toEqual(['made-1']);
        expect(p.chooseTemplate).toHaveBeenCalledWith('made-1');
      },
    ],
    [
      'a traced block without a photo is chosen for placement',
      'patternTracer',
      'onSave',
      [star],
      ['patternTracer'],
      (p) => {
        expect(p.chooseTemplate).toHaveBeenCalledWith('made-1');
        expect(p.onDesignMode).not.toHaveBeenCalled();
      },
    ],
    [
      'a studio block with a photo is placed and design mode shows',
      'blockStudio',
      'onSave',
      [star, photo],
      ['patternTracer', 'blockStudio'],
      (p) => {
        expect(p.store().wall.blocks.map((b) => [b.templateId, b.row, b.col])).toEqual([['made-1', 0, 0]]);
        expect(p.store().fabrics.map((f) => f.name)).toEqual(['Navy', 'Star']);
        expect(p.onDesignMode).toHaveBeenCalled();
      },
    ],
    [
      'the quilt-math result resizes the wall; the wizard closes itself',
      'quiltMath',
      'onApply',
      [{ rows: 6, cols: 5, blockSizeInches: 10 }],
      [],
      (p) => {
        expect([p.store().wall.rows, p.store().wall.cols, p.store().wall.blockSizeInches]).toEqual([6, 5, 10]);
      },
    ],
    [
      'a community block joins the design',
      'community',
      'onImportBlock',
      [star],
      ['community'],
      (p) => {
        expect(p.store().wall.customTemplates?.map((t) => t.id)).toEqual(['made-1']);
      },
    ],
    [
      'a community design replaces the wall and keeps the fabrics',
      'community',
      'onImportDesign',
      [createEmptyWall(7, 3)],
      ['community'],
      (p) => {
        expect([p.store().wall.rows, p.store().wall.cols]).toEqual([7, 3]);
        expect(p.store().fabrics).toEqual([navy]);
      },
    ],
  ])('%s, and the right dialogs close', (_, dialog, callback, args, closes, check) => {
    const p = page(dialog);
    const row = TOOL_TABLE.find((r) => r.dialog === dialog);
    const results = row?.result?.(p.context) as Results | undefined;
    results?.[callback](...args);
    p.flush();
    expect(p.closed).toEqual(closes);
    check(p);
  });
});

describe('the dialogs of the table', () => {
  // A row names another dialog by a plain string (the root's names are read from this table), so
  // every name a row hands the page must be one of the root's dialogs.
  it.each(TOOL_TABLE.map((row) => [row.dialog, row] as const))('%s names only dialogs of the root', (dialog, row) => {
    const p = page(dialog);
    // The openers a row hands its tool take nothing; the results are followed above.
    for (const value of Object.values(row.props(p.context) as Record<string, unknown>)) {
      if (typeof value === 'function' && value.length === 0) (value as () => void)();
    }
    expect(p.named.filter((name) => !DIALOGS.includes(name as DialogName))).toEqual([]);
  });

  it('names each dialog once, every tool dialog before the main-module ones', () => {
    expect(new Set(DIALOGS).size).toBe(DIALOGS.length);
    expect(DIALOGS.slice(0, TOOL_TABLE.length)).toEqual(TOOL_TABLE.map((row) => row.dialog));
  });
});
