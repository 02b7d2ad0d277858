// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { act } from 'react';
import type { BlockTemplate } from '../../model';
import { mount, unmountAll } from '../../ui/test-support';
import { ColorStudioTab } from '../color/ColorStudioTab';
import { TOO_COMPLEX_MESSAGE } from '../geometry/complexity';
import { PaperPiecingTab } from './PaperPiecingTab';
import { PrintTemplatesTab } from './PrintTemplatesTab';

afterEach(unmountAll);

// A shared block of 400 squares: past what the tools take on.
const huge: BlockTemplate = {
  id: 'huge',
  name: 'Huge',
  category: 'foundation',
  gridSize: 20,
  defaultSizeInches: 12,
  viewBox: '0 0 300 300',
  regions: Array.from({ length: 400 }, (_, i) => {
    const [x, y] = [(i % 20) * 15, Math.floor(i / 20) * 15];
    return { id: `r${i}`, name: `R${i}`, path: `M ${x} ${y} H ${x + 15} V ${y + 15} H ${x} Z` };
  }),
};

async function choose(host: HTMLElement) {
  const select = [...host.querySelectorAll('select')].find((s) => [...s.options].some((o) => o.value === 'huge'));
  if (!select) throw new Error('no block list');
  await act(async () => {
    select.value = 'huge';
    select.dispatchEvent(new Event('change', { bubbles: true }));
  });
}

describe('a block past the tools bounds', () => {
  it.each([
    ['paper piecing', () => <PaperPiecingTab templates={[huge]} fabrics={[]} fabricAssignments={{}} />],
    ['templates', () => <PrintTemplatesTab customTemplates={[huge]} />],
    ['colour workshop', () => <ColorStudioTab templates={[huge]} onSave={() => undefined} />],
  ])('is named too complex in the %s tab, and nothing is drawn or offered for download', async (_, tab) => {
    const host = await mount(tab());
    await choose(host);
    expect(host.querySelector('[role="alert"]')?.textContent).toBe(TOO_COMPLEX_MESSAGE);
    expect(host.querySelectorAll('path').length).toBe(0);
    expect([...host.querySelectorAll('button')].some((b) => /Download|Save/.test(b.textContent ?? ''))).toBe(false);
  });
});
