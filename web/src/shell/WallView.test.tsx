// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act, useState } from 'react';
import { createEmptyWall, type WallLayout, type WallStore } from '../model';
import type { AppMode } from './modes';
import type { WallHandlers } from './wiring/wall-handlers';
import { WallView } from './WallView';
import { mount, unmountAll } from '../ui/test-support';
import { present } from '../model/test-support';

const seen = vi.hoisted(() => ({
  props: null as null | { wall: 'design' | 'on-point'; props: Record<string, unknown> },
  renders: 0,
}));
vi.mock('../wall', () => ({
  DesignWall: (props: Record<string, unknown>) => {
    seen.props = { wall: 'design', props };
    seen.renders++;
    return null;
  },
  OnPointWall: (props: Record<string, unknown>) => {
    seen.props = { wall: 'on-point', props };
    return null;
  },
}));

afterEach(unmountAll);

const handlers: WallHandlers = {
  handleRegionClick: vi.fn(),
  handleBlockClick: vi.fn(),
  removeAt: vi.fn(),
  duplicateToNextEmpty: vi.fn(),
  removeSelectedBlock: vi.fn(),
};

function stubStore(layout: WallLayout): WallStore {
  return {
    wall: { ...createEmptyWall(2, 2), layout },
    fabrics: [],
    selectedBlockId: null,
    selectedRegionId: null,
    selectedFabricId: 'fabric-1',
    clearRegionFabric: vi.fn(),
    clearBlockFabrics: vi.fn(),
    placeBlock: vi.fn(),
    placeBlockRange: vi.fn(),
    swapBlocks: vi.fn(),
    setSettingFabric: vi.fn(),
  } as unknown as WallStore;
}

async function wallProps(layout: WallLayout, mode: AppMode) {
  const store = stubStore(layout);
  await mount(<WallView store={store} mode={mode} selectedTemplateId="ohio-star" handlers={handlers} />);
  return { ...present(seen.props, 'a wall drawn'), store };
}

describe('the wall for the layout and mode', () => {
  it.each<[WallLayout, AppMode, 'design' | 'on-point', string | null, string | null]>([
    ['straight', 'design', 'design', 'fabric-1', 'ohio-star'],
    ['brick', 'finish', 'design', 'fabric-1', 'ohio-star'],
    ['straight', 'applique', 'design', null, null],
    ['brick', 'applique', 'design', null, null],
    ['on-point', 'design', 'on-point', 'fabric-1', 'ohio-star'],
    // The on-point wall keeps the fabric in appliqué mode, for its setting area.
    ['on-point', 'applique', 'on-point', 'fabric-1', null],
  ])('%s in %s mode: %s wall, fabric %s, template %s', async (layout, mode, wall, fabric, template) => {
    const { wall: shown, props } = await wallProps(layout, mode);
    expect(shown).toBe(wall);
    expect(props.selectedFabricId).toBe(fabric);
    expect(props.selectedTemplateId).toBe(template);
  });

  it.each<[WallLayout, AppMode]>([
    ['straight', 'applique'],
    ['on-point', 'applique'],
  ])('%s in %s mode ignores clicks and offers no clearing', async (layout, mode) => {
    const { props } = await wallProps(layout, mode);
    (props.onClickRegion as (b: string, r: string) => void)('block-1', 'a');
    (props.onClickBlock as (b: string) => void)('block-1');
    expect(handlers.handleRegionClick).not.toHaveBeenCalled();
    expect(handlers.handleBlockClick).not.toHaveBeenCalled();
    expect(props.onClearRegion).toBeUndefined();
    expect(props.onClearBlock).toBeUndefined();
  });

  it('hands each wall only the operations it takes', async () => {
    const straight = await wallProps('straight', 'design');
    expect(straight.props).toMatchObject({
      onClickRegion: handlers.handleRegionClick,
      onRemoveBlock: handlers.removeAt,
      onPlaceBlockRange: straight.store.placeBlockRange,
      onClearRegion: straight.store.clearRegionFabric,
    });
    expect(straight.props).not.toHaveProperty('onSetSettingFabric');
    const onPoint = await wallProps('on-point', 'design');
    expect(onPoint.props.onSetSettingFabric).toBe(onPoint.store.setSettingFabric);
    expect(onPoint.props).not.toHaveProperty('onPlaceBlockRange');
    expect(onPoint.props).not.toHaveProperty('onRemoveBlock');
  });
});

let setMode: (mode: AppMode) => void = () => {};

function Tabbed({ store }: { store: WallStore }) {
  const [mode, set] = useState<AppMode>('design');
  setMode = set;
  return <WallView store={store} mode={mode} selectedTemplateId={null} handlers={handlers} />;
}

it('is not drawn again by a mode tab between Design and Finish, only by one into or out of Appliqué', async () => {
  await mount(<Tabbed store={stubStore('straight')} />);
  const before = seen.renders;
  await act(async () => setMode('finish'));
  await act(async () => setMode('design'));
  expect(seen.renders).toBe(before);
  await act(async () => setMode('applique'));
  expect(seen.renders).toBe(before + 1);
});
