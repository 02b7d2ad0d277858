// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { act, useState } from 'react';
import { findTemplate } from '../../catalogue';
import type { WallStore } from '../../model';
import { makeStore, present } from '../../model/test-support';
import type { Exports, ProjectFileHook } from '../../sewing';
import { mount, unmountAll } from '../../ui/test-support';
import { INITIAL_INTERFACE, type InterfaceActions } from '../interface-state';
import type { AppMode, SidebarTab } from '../modes';
import { LeftPanelContent } from './left-panel-content';

const NOTHING_RUNNING = new Map();
const NO_PROGRESS = { subscribe: () => () => {}, get: () => NOTHING_RUNNING };

afterEach(unmountAll);

const nothing = () => {};
const actions = new Proxy({}, { get: () => nothing }) as InterfaceActions;

/** The left panel as the root lays it out, with the mode and the store changed from outside. */
let show: (mode: AppMode, store?: WallStore) => void = nothing;

function Panel({ first, sidebarTab }: { first: WallStore; sidebarTab: SidebarTab }) {
  const [state, setState] = useState<{ mode: AppMode; store: WallStore }>({ mode: 'design', store: first });
  show = (mode, store) => setState((s) => ({ mode, store: store ?? s.store }));
  return (
    <LeftPanelContent
      store={state.store}
      ui={{ ...INITIAL_INTERFACE, activeMode: state.mode, sidebarTab }}
      act={actions}
      dialogs={{ open: nothing }}
      openers={{ opener: () => undefined, openAccount: undefined, openStudio: undefined, changeMode: nothing }}
      handlers={{
        handleRegionClick: nothing,
        handleBlockClick: nothing,
        removeAt: nothing,
        duplicateToNextEmpty: nothing,
        removeSelectedBlock: nothing,
      }}
      fabricArea={{ tools: <div className="fabric-tools-stand-in" />, library: null }}
      prompts={{
        showWelcome: false,
        closeWelcome: nothing,
        hintDismissed: true,
        dismissHint: nothing,
        showSignInHint: false,
      }}
      offerSignIn={false}
      projectFile={{ busy: false } as unknown as ProjectFileHook}
      exports={{ busy: new Set(), progress: NO_PROGRESS } as unknown as Exports}
    />
  );
}

async function panel(sidebarTab: SidebarTab = 'blocks') {
  const store = makeStore();
  const host = await mount(<Panel first={store.api} sidebarTab={sidebarTab} />);
  // The picker puts the rest of its cards in just after it first shows.
  await act(() => new Promise((r) => setTimeout(r, 10)));
  return { host, store };
}

const to = (mode: AppMode, store?: WallStore) => act(async () => show(mode, store));

describe('the block picker across mode tabs', () => {
  it.each<AppMode>(['finish', 'applique'])(
    'stays the same elements, hidden and unreachable, in %s mode',
    async (mode) => {
      const { host } = await panel();
      const picker = present(host.querySelector('.block-picker'), 'the picker');
      const card = present(picker.querySelector('.block-card'), 'a card');
      await to(mode);
      expect(picker.isConnected).toBe(true);
      expect(picker.closest('[hidden]')).not.toBeNull();
      // Nothing else of the Design panel stays: no second search, no studio buttons, no context bar.
      expect(host.querySelector('.search-input')).toBeNull();
      expect(host.querySelector('.block-tab-tools')).toBeNull();
      expect(host.querySelector(mode === 'finish' ? '.finish-panel' : '.fabric-tools-stand-in')).not.toBeNull();
      await to('design');
      expect(host.querySelector('.block-picker')).toBe(picker);
      expect(picker.querySelector('.block-card')).toBe(card);
      expect(picker.closest('[hidden]')).toBeNull();
      expect(host.querySelector('.search-input')).not.toBeNull();
    },
  );

  it('shows a block the design gained while another mode was shown', async () => {
    const { store } = await panel();
    const template = { ...present(findTemplate('ohio-star'), 'Ohio Star'), id: 'custom-star', name: 'Barn Star' };
    await to('finish');
    store.act((api) => api.addCustomTemplate(template));
    await to('finish', store.api);
    await to('design');
    expect(document.querySelector('.my-blocks-section [aria-label="Barn Star"]')).not.toBeNull();
  });

  it('keeps no hidden Fabrics tab: the appliqué mode holds the only fabric tools', async () => {
    const { host } = await panel('fabrics');
    expect(host.querySelectorAll('.fabric-tools-stand-in')).toHaveLength(1);
    await to('applique');
    expect(host.querySelectorAll('.fabric-tools-stand-in')).toHaveLength(1);
    expect(host.querySelector('.block-picker')).toBeNull();
  });
});

describe('the Finish panel across mode tabs', () => {
  it('is in the page in Finish mode only, and the same elements each time it comes back', async () => {
    const { host } = await panel();
    expect(host.querySelector('.finish-panel')).toBeNull();
    await to('finish');
    const finish = present(host.querySelector('.finish-panel'), 'the Finish panel');
    const tool = present(finish.querySelector('.finish-tool-btn'), 'a tool button');
    for (const mode of ['design', 'applique'] as const) {
      await to(mode);
      expect(document.querySelector('.finish-panel')).toBeNull();
      expect(finish.isConnected).toBe(false);
      await to('finish');
      expect(host.querySelector('.finish-panel')).toBe(finish);
      expect(finish.querySelector('.finish-tool-btn')).toBe(tool);
    }
  });
});
