// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act } from 'react';
import type { WallLayout } from '../../model';
import type { AppMode } from '../modes';
import { INITIAL_VIEW } from '../view';
import { CenterPanel } from './CenterPanel';
import { element, mount, unmountAll } from '../../ui/test-support';

let host: HTMLElement;
afterEach(unmountAll);

interface Case {
  mode: AppMode;
  layout: WallLayout;
  fabric: boolean;
  block: boolean;
  template: boolean;
}

async function renderPanel(c: Case, onCancelPlacement = () => {}, view = INITIAL_VIEW) {
  host = await mount(
    <CenterPanel
      mode={c.mode}
      layout={c.layout}
      view={view}
      fabricSelected={c.fabric}
      blockSelected={c.block}
      templateChosen={c.template}
      onCancelPlacement={onCancelPlacement}
      wallBox={{ width: 0, height: 0 }}
      onWallBox={() => {}}
    >
      <div id="wall" />
    </CenterPanel>,
  );
  return [...host.querySelectorAll('.hint-banner')].map((b) => b.textContent);
}

const FABRIC = 'Fabric selected. Click a region in any block to apply it.';
const PLACE = 'Block selected — click or drag onto an empty cell to place it.Cancel';

describe('hints above the wall', () => {
  it.each<[Case, (string | null)[]]>([
    [{ mode: 'design', layout: 'straight', fabric: true, block: false, template: false }, [FABRIC]],
    [
      { mode: 'design', layout: 'on-point', fabric: true, block: false, template: false },
      [`${FABRIC} Click the setting triangles to fill them too.`],
    ],
    [{ mode: 'design', layout: 'straight', fabric: true, block: true, template: false }, []],
    [{ mode: 'design', layout: 'brick', fabric: false, block: true, template: true }, [PLACE]],
    [{ mode: 'design', layout: 'straight', fabric: true, block: false, template: true }, [FABRIC, PLACE]],
    [{ mode: 'finish', layout: 'straight', fabric: true, block: false, template: true }, []],
    [{ mode: 'applique', layout: 'on-point', fabric: true, block: false, template: true }, []],
  ])('%o', async (c, expected) => {
    expect(await renderPanel(c)).toEqual(expected);
  });

  it('Cancel clears the chosen template', async () => {
    const cancel = vi.fn();
    await renderPanel({ mode: 'design', layout: 'straight', fabric: false, block: false, template: true }, cancel);
    const button = element<HTMLButtonElement>(host, '.hint-placement button');
    act(() => button.click());
    expect(cancel).toHaveBeenCalledTimes(1);
  });
});

it.each<[Partial<typeof INITIAL_VIEW>, string]>([
  [{}, 'center-panel'],
  [{ panning: true }, 'center-panel panning'],
  [{ isFullscreen: true }, 'center-panel fullscreen-active'],
])('the centre panel with %o is "%s"', async (view, className) => {
  await renderPanel({ mode: 'design', layout: 'straight', fabric: false, block: false, template: false }, () => {}, {
    ...INITIAL_VIEW,
    ...view,
  });
  expect(host.firstElementChild?.className).toBe(className);
  expect(host.querySelector('.zoom-container > .quilt-with-applique > #wall')).not.toBeNull();
});

// Reading the box lays the page out; only the appliqué overlay places anything against it.
it.each<[AppMode, boolean]>([
  ['design', false],
  ['finish', false],
  ['applique', true],
])('in %s mode the wall box is measured: %s', async (mode, measured) => {
  const width = vi.spyOn(HTMLElement.prototype, 'offsetWidth', 'get').mockReturnValue(600);
  const height = vi.spyOn(HTMLElement.prototype, 'offsetHeight', 'get').mockReturnValue(400);
  const onWallBox = vi.fn();
  try {
    await mount(
      <CenterPanel
        mode={mode}
        layout="straight"
        view={INITIAL_VIEW}
        fabricSelected={false}
        blockSelected={false}
        templateChosen={false}
        onCancelPlacement={() => {}}
        wallBox={{ width: 0, height: 0 }}
        onWallBox={onWallBox}
      >
        <div id="wall" />
      </CenterPanel>,
    );
    expect(onWallBox.mock.calls).toEqual(measured ? [[{ width: 600, height: 400 }]] : []);
    expect(width.mock.calls.length > 0).toBe(measured);
  } finally {
    width.mockRestore();
    height.mockRestore();
  }
});
