import { describe, expect, it } from 'vitest';
import { INITIAL_INTERFACE, interfaceReducer, type InterfaceAction, type InterfaceState } from './interface-state';

const state = (over: Partial<InterfaceState> = {}): InterfaceState => ({ ...INITIAL_INTERFACE, ...over });
const run = (from: InterfaceState, ...actions: InterfaceAction[]) => actions.reduce(interfaceReducer, from);

describe('interface state', () => {
  it('starts in design mode on the Blocks tab, panel shown, nothing chosen, coach off', () => {
    expect(INITIAL_INTERFACE).toMatchObject({
      activeMode: 'design',
      sidebarTab: 'blocks',
      search: '',
      panelOpen: true,
      selectedTemplateId: null,
      scrappyMode: false,
      scrappyFabricIds: [],
      wallBox: { width: 0, height: 0 },
      coachOn: false,
      studioTab: 'design',
    });
    expect(INITIAL_INTERFACE.dismissedTipIds.size).toBe(0);
  });

  it.each<[string, InterfaceState, InterfaceAction[], Partial<InterfaceState>]>([
    [
      'a new tab empties the search',
      state({ search: 'star' }),
      [{ type: 'setSidebarTab', tab: 'fabrics' }],
      { sidebarTab: 'fabrics', search: '' },
    ],
    [
      'the same tab keeps the search',
      state({ search: 'star' }),
      [{ type: 'setSidebarTab', tab: 'blocks' }],
      { sidebarTab: 'blocks', search: 'star' },
    ],
    ['typing sets the search', state(), [{ type: 'setSearch', text: 'log cabin' }], { search: 'log cabin' }],
    [
      'entering scrappy mode starts without marks',
      state(),
      [{ type: 'toggleScrappy' }],
      { scrappyMode: true, scrappyFabricIds: [] },
    ],
    [
      'leaving scrappy mode drops the marks',
      state({ scrappyMode: true, scrappyFabricIds: ['f1', 'f2'] }),
      [{ type: 'toggleScrappy' }],
      { scrappyMode: false, scrappyFabricIds: [] },
    ],
    [
      'marking fabrics keeps the order marked; marking one again unmarks it',
      state({ scrappyMode: true }),
      [
        { type: 'toggleScrappyFabric', id: 'f2' },
        { type: 'toggleScrappyFabric', id: 'f1' },
        { type: 'toggleScrappyFabric', id: 'f3' },
        { type: 'toggleScrappyFabric', id: 'f1' },
      ],
      { scrappyFabricIds: ['f2', 'f3'] },
    ],
    [
      'the marks survive leaving the Fabrics tab',
      state({ sidebarTab: 'fabrics', scrappyMode: true, scrappyFabricIds: ['f1'] }),
      [
        { type: 'setSidebarTab', tab: 'blocks' },
        { type: 'setSidebarTab', tab: 'fabrics' },
      ],
      { scrappyMode: true, scrappyFabricIds: ['f1'] },
    ],
    [
      'a mode change keeps the chosen template',
      state({ selectedTemplateId: 'ohio-star' }),
      [{ type: 'setMode', mode: 'finish' }],
      { activeMode: 'finish', selectedTemplateId: 'ohio-star' },
    ],
    [
      'choosing and cancelling a template',
      state(),
      [
        { type: 'chooseTemplate', id: 'pinwheel' },
        { type: 'chooseTemplate', id: null },
      ],
      { selectedTemplateId: null },
    ],
    ['the panel toggles', state(), [{ type: 'togglePanel' }], { panelOpen: false }],
    ['the panel toggles back', state({ panelOpen: false }), [{ type: 'togglePanel' }], { panelOpen: true }],
    [
      'the studio opens on the tab asked for',
      state(),
      [{ type: 'setStudioTab', tab: 'trace' }],
      { studioTab: 'trace' },
    ],
    [
      'the quilt-size preset chosen is kept through mode changes',
      state(),
      [
        { type: 'chooseSizePreset', name: 'Queen' },
        { type: 'setMode', mode: 'finish' },
        { type: 'setMode', mode: 'design' },
      ],
      { sizePreset: 'Queen', activeMode: 'design' },
    ],
    [
      'the wall box takes the measured size',
      state(),
      [{ type: 'setWallBox', box: { width: 480, height: 480 } }],
      { wallBox: { width: 480, height: 480 } },
    ],
    ['the coach switches on', state(), [{ type: 'toggleCoach' }], { coachOn: true }],
  ])('%s', (_, from, actions, expected) => {
    expect(run(from, ...actions)).toMatchObject(expected);
  });

  it.each([
    ['on', false],
    ['off', true],
  ])('switching the coach %s brings every dismissed tip back', (_, coachOn) => {
    const dismissed = run(
      state({ coachOn }),
      { type: 'dismissTip', id: 'low-contrast' },
      { type: 'dismissTip', id: 'empty-cells' },
    );
    expect([...dismissed.dismissedTipIds]).toEqual(['low-contrast', 'empty-cells']);
    const next = interfaceReducer(dismissed, { type: 'toggleCoach' });
    expect(next.coachOn).toBe(!coachOn);
    expect(next.dismissedTipIds.size).toBe(0);
  });

  it('leaves the state it was given untouched', () => {
    const from = state({ scrappyMode: true, scrappyFabricIds: ['f1'], search: 'star' });
    const copy = structuredClone(from);
    run(from, { type: 'toggleScrappy' }, { type: 'setSidebarTab', tab: 'fabrics' }, { type: 'dismissTip', id: 't' });
    expect(from).toEqual(copy);
  });
});
