// A PDF that cannot be made says so in one short sentence and the tab works again.
// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';

const load = vi.hoisted(() => ({ fail: true }));

vi.mock('../../sewing', async (importOriginal) => {
  const real = await importOriginal<typeof import('../../sewing')>();
  return {
    ...real,
    loadJsPdf: () => (load.fail ? Promise.reject(new Error('chunk blocked')) : real.loadJsPdf()),
    downloadBlob: vi.fn(),
  };
});

import { act } from 'react';
import { element, mount, unmountAll } from '../../ui/test-support';
import { generateTiling } from '../tiles/tilings';
import { exportPaperPiecingPdf } from './paper-piecing-pdf';
import { PaperPiecingTab } from './PaperPiecingTab';
import { PrintTemplatesTab } from './PrintTemplatesTab';
import { exportTemplatesPdf } from './templates-pdf';

// Each case writes real PDFs and reads them back with pdftotext, slow on a busy machine.
vi.setConfig({ testTimeout: 20_000 });

afterEach(() => {
  unmountAll();
  load.fail = true;
});

const pinwheel = generateTiling('pinwheel');

describe('a blocked PDF chunk', () => {
  it('rejects both exports with a short message', async () => {
    await expect(exportPaperPiecingPdf(pinwheel, 12, 0.25)).rejects.toThrow('The PDF module could not be loaded');
    await expect(exportTemplatesPdf(pinwheel, 12, 0.25, true)).rejects.toThrow('The PDF module could not be loaded');
  });

  it('shows the message in the paper-piecing tab, ends busy, and the button works again', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    const root = await mount(<PaperPiecingTab templates={[pinwheel]} fabrics={[]} fabricAssignments={{}} />);
    const select = element<HTMLSelectElement>(root, 'select');
    await act(async () => {
      select.value = pinwheel.id;
      select.dispatchEvent(new Event('change', { bubbles: true }));
    });
    const button = () => [...root.querySelectorAll('button')].find((b) => /PDF/.test(b.textContent ?? ''));
    await act(async () => button()?.click());
    expect(root.querySelector('[role="alert"]')?.textContent).toContain('The PDF module could not be loaded');
    expect(button()?.disabled).toBe(false);
    expect(button()?.textContent).toBe('Download Paper Piecing PDF');
    expect(errors).toHaveBeenCalled();
    load.fail = false;
    await act(async () => button()?.click());
    expect(root.querySelector('[role="alert"]')).toBeNull();
    errors.mockRestore();
  });

  it('the templates tab shows the size it used after a download of size 0', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const root = await mount(<PrintTemplatesTab customTemplates={[pinwheel]} />);
    const select = element<HTMLSelectElement>(root, 'select');
    await act(async () => {
      select.value = pinwheel.id;
      select.dispatchEvent(new Event('change', { bubbles: true }));
    });
    const size = element<HTMLInputElement>(root, 'input[type="number"]');
    await act(async () => {
      const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')?.set;
      set?.call(size, '0');
      size.dispatchEvent(new Event('input', { bubbles: true }));
    });
    const button = [...root.querySelectorAll('button')].find((b) => b.textContent === 'Download Print Templates');
    await act(async () => button?.click());
    expect(element<HTMLInputElement>(root, 'input[type="number"]').value).toBe('2');
    expect(root.querySelector('[role="alert"]')?.textContent).toContain('could not be loaded');
  });
});
