import { describe, expect, it, vi } from 'vitest';
import { createEmptyWall, createWallStore } from '../../model';
import type { AccountPanelProps } from '../../cloud';
import type { BlockTemplate, Fabric, WallStore } from '../../model';
import type { DialogName } from '../dialog-names';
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
  const closed: DialogName[] = [];
  const chooseTemplate = vi.fn();
  const onDesignMode = vi.fn();
  const store = (): WallStore => handle.getSnapshot().api;
  const closer = (name: DialogName) => () => void closed.push(name);
  const context: ToolContext = {
    store: store(),
    wall: store().wall,
    fabrics: store().fabrics,
    templates: [],
    studioTab: 'design',
    account: {} as AccountPanelProps,
    chooseTemplate,
    onDesignMode,
    open: () => {},
    closer,
    canOpen: () => true,
    close: closer(dialog),
  };
  return { context, closed, chooseTemplate, onDesignMode, store, flush: () => handle.flush() };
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
