// The block-studio benchmark page: the real builder, colour workshop and PDF tabs, mounted on a
// builder block of nine Pinwheel units (72 pieces). run.mjs clicks them and times the results.
import { createRoot } from 'react-dom/client';
import { flushSync } from 'react-dom';
import { BLOCK_TEMPLATES } from '../../src/catalogue';
import { builderTemplate } from '../../src/blocks/bench';
import { UnitShapeBuilder } from '../../src/blocks/bench';
import { ColorStudioTab } from '../../src/blocks/bench';
import { PaperPiecingTab } from '../../src/blocks/bench';
import { PrintTemplatesTab } from '../../src/blocks/bench';

const nine = builderTemplate(
  'Nine Pinwheels',
  Array.from({ length: 9 }, () => ({ unitId: 'pinwheel-mini', rotation: 0, flipH: false })),
  1,
);

function mount(id: string, node: React.ReactNode) {
  const el = document.createElement('div');
  el.id = id;
  document.body.append(el);
  flushSync(() => createRoot(el).render(node));
  return el;
}

/** After the microtasks queued so far, where React commits the updates of a click. */
const nextTask = () =>
  new Promise<void>((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(null);
  });

interface Timing {
  first: number;
  median: number;
  max: number;
}

/**
 * Time from a click until React has committed and the page's style and layout are done with it.
 * The first click is reported on its own (it also warms the code up); median and max are of the rest.
 */
async function timeClicks(targets: () => HTMLElement[], runs: number): Promise<Timing> {
  const times: number[] = [];
  for (let i = 0; i < runs; i++) {
    const list = targets();
    const el = list[(i * 7) % list.length];
    await nextTask();
    const t0 = performance.now();
    el.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true }));
    await nextTask();
    void document.body.offsetHeight;
    times.push(performance.now() - t0);
  }
  const [first, ...rest] = times;
  rest.sort((a, b) => a - b);
  return { first, median: rest[Math.floor(rest.length / 2)], max: rest[rest.length - 1] };
}

declare global {
  interface Window {
    __blocksBench: {
      ready: true;
      frames(): Promise<{ chip: Timing; region: Timing; palette: Timing; chips: number }>;
    };
  }
}

mount('piecing', <PaperPiecingTab templates={[nine]} fabrics={[]} fabricAssignments={{}} />);
mount('print', <PrintTemplatesTab customTemplates={[nine]} />);
const colour = mount('colour', <ColorStudioTab templates={[...BLOCK_TEMPLATES, nine]} onSave={() => {}} />);
const builder = mount('builder', <UnitShapeBuilder embedded onSave={() => {}} onClose={() => {}} />);

window.__blocksBench = {
  ready: true,
  async frames() {
    // Every family open, the 72-region block chosen, a chip picked.
    for (const h of colour.querySelectorAll<HTMLElement>('.color-family-header[aria-expanded="false"]')) h.click();
    const select = colour.querySelector<HTMLSelectElement>('select');
    if (!select) throw new Error('no block list');
    const setter = Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value')?.set;
    setter?.call(select, nine.id);
    select.dispatchEvent(new Event('change', { bubbles: true }));
    const chips = () => [...colour.querySelectorAll<HTMLElement>('.color-chip')];
    await nextTask();
    const chip = await timeClicks(chips, 60);
    const regions = () => [...colour.querySelectorAll<HTMLElement>('.color-studio-svg path')];
    const region = await timeClicks(regions, 60);
    // Nine Pinwheel units placed, then palette clicks replace the selected one.
    const pinwheel = builder.querySelector<HTMLElement>('[title="Pinwheel (universal)"]');
    if (!pinwheel) throw new Error('no Pinwheel unit');
    for (let i = 0; i < 9; i++) {
      builder
        .querySelector<HTMLElement>(`[data-cell="${i}"]`)
        ?.dispatchEvent(new MouseEvent('click', { bubbles: true }));
      pinwheel.click();
    }
    const units = () => [...builder.querySelectorAll<HTMLElement>('.builder-unit-item')];
    await nextTask();
    const palette = await timeClicks(units, 60);
    return { chip, region, palette, chips: chips().length };
  },
};
