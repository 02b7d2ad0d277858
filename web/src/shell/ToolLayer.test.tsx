// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { WallStore } from '../model';
import type { AccountPanelProps, CollabApi } from '../cloud';
import { createEmptyWall } from '../model';
import { canOpen, DIALOG_TOOLS, DIALOGS, type DialogFlags, type DialogName, type Dialogs } from './dialogs';
import { ToolLayer } from './ToolLayer';
import { regionFabricMap } from './tools/tool-table';
import { mount, unmountAll } from '../ui/test-support';

// Every lazily loaded tool stays "loading" for the whole test.
vi.mock('./tools/Tool', () => ({
  Tool: () => {
    throw new Promise(() => {});
  },
}));

afterEach(unmountAll);

function dialogs(open: DialogName[]): Dialogs {
  const flags = Object.fromEntries(DIALOGS.map((d) => [d, open.includes(d)])) as DialogFlags;
  const noop = () => {};
  return { flags, open: noop, close: noop, closer: () => noop };
}

async function renderLayer(open: DialogName[]) {
  const store = { wall: createEmptyWall(2, 2), fabrics: [], selectedFabricId: null } as unknown as WallStore;
  return mount(
    <ToolLayer
      store={store}
      dialogs={dialogs(open)}
      studioTab="design"
      chooseTemplate={() => {}}
      onDesignMode={() => {}}
      account={{} as AccountPanelProps}
      shares={{
        createShare: async () => null,
        shareFailure: null,
        loadSharedDesign: async () => null,
        sharing: false,
        loading: false,
        refusal: null,
        dismissRefusal: () => {},
      }}
      collab={{
        collab: { shareUrl: null, error: null, collabId: null } as CollabApi,
        user: null,
        pendingCollabId: null,
        setPendingCollabId: () => {},
        onSignIn: () => {},
      }}
    />,
  );
}

describe('while a tool module is still loading', () => {
  it.each<DialogName>(['yardage', 'blockDesigner', 'account'])(
    'the shopping list drawn after the tools stays on screen (%s loading)',
    async (tool) => {
      const host = await renderLayer([tool, 'shoppingList']);
      expect(host.querySelector('[role="dialog"][aria-label="Shopping List"]')).not.toBeNull();
    },
  );
});

describe('the dialogs of the main module', () => {
  // A control that opens one of these is enabled exactly when opening it shows something.
  it.each(DIALOGS.filter((d) => !DIALOG_TOOLS[d]))(
    '%s is drawn when open exactly when it counts as available',
    async (dialog) => {
      const host = await renderLayer([dialog]);
      expect(host.childElementCount > 0).toBe(canOpen(dialog));
    },
  );
});

it('the paper-piecing fabric map takes each template region from the last block that has a fabric there', () => {
  const block = (templateId: string, assignments: [string, string][]) => ({
    id: `block-${templateId}`,
    templateId,
    rotation: 0,
    row: 0,
    col: 0,
    fabricAssignments: assignments.map(([regionId, fabricId]) => ({ regionId, fabricId, rotation: 0, scale: 1 })),
  });
  const wall = {
    ...createEmptyWall(2, 2),
    blocks: [
      block('hst-block', [
        ['triangle-a', 'fabric-1'],
        ['triangle-b', 'fabric-2'],
      ]),
      block('hst-block', [
        ['triangle-a', 'fabric-3'],
        ['triangle-b', ''],
      ]),
      block('pinwheel', [['triangle-a', 'fabric-4']]),
    ],
  };
  expect(regionFabricMap({ wall })).toEqual({
    'hst-block:triangle-a': 'fabric-3',
    'hst-block:triangle-b': 'fabric-2',
    'pinwheel:triangle-a': 'fabric-4',
  });
});
