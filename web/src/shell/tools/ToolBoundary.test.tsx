// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act, lazy, Suspense, type ReactNode } from 'react';
import { ToolBoundary } from './ToolBoundary';
import { pickComponent } from './registry';
import { mount, unmountAll } from '../../ui/test-support';

let host: HTMLElement;

async function render(node: ReactNode) {
  host = await mount(node);
}

afterEach(() => {
  unmountAll();
  vi.restoreAllMocks();
});

const click = (text: string) => {
  const button = [...host.querySelectorAll('button')].find((b) => b.textContent === text);
  if (!button) throw new Error(`no button reads ${text}`);
  return act(async () => button.click());
};

/** A tool that fails to render until `flakyFails` is cleared. */
let flakyFails = true;
function Flaky() {
  if (flakyFails) throw new Error('chunk gone');
  return <p>tool open</p>;
}

function Offline(): never {
  throw new Error('offline');
}

const Studio = () => null;
const Colors = () => null;

describe('a tool whose module cannot be loaded', () => {
  it('shows a notice in its place while the rest of the page stays', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const Broken = lazy(() => Promise.reject(new TypeError('Failed to fetch dynamically imported module')));
    const onClose = vi.fn();
    await render(
      <>
        <div id="design">the wall</div>
        <Suspense fallback={null}>
          <ToolBoundary label="Yardage Calculator" variant="dialog" onClose={onClose}>
            <Broken />
          </ToolBoundary>
        </Suspense>
      </>,
    );
    expect(host.querySelector('#design')?.textContent).toBe('the wall');
    expect(host.textContent).toContain('Yardage Calculator could not be loaded');
    await click('Close');
    expect(onClose).toHaveBeenCalledOnce();
  });

  it('renders the tool again after Try Again', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    flakyFails = true;
    await render(
      <ToolBoundary label="Cut List" variant="dialog">
        <Flaky />
      </ToolBoundary>,
    );
    expect(host.querySelector('[role="alertdialog"]')).not.toBeNull();
    flakyFails = false;
    await click('Try Again');
    expect(host.textContent).toBe('tool open');
  });

  it('keeps an inline notice small for tools that live in the header', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    await render(
      <ToolBoundary label="Projects" variant="inline">
        <Offline />
      </ToolBoundary>,
    );
    expect(host.querySelector('.tool-load-error-inline')?.textContent).toContain('Projects unavailable.');
    expect(host.querySelector('.dialog-overlay')).toBeNull();
  });
});

describe('picking the component out of a tool module', () => {
  it.each([
    ['the default export of its own module', { default: Studio }, 'BlockStudio', Studio],
    ['a named export', { BlockStudio: Studio, ColorStudioTab: Colors }, 'ColorStudioTab', Colors],
  ] as const)('takes %s', (_, module, name, expected) => {
    expect(pickComponent(module, name, 'BlockStudio')).toBe(expected);
  });

  it('refuses a module without the component, so the boundary reports it', () => {
    expect(() => pickComponent({ default: Studio }, 'PaperPiecingTab', 'BlockStudio')).toThrow(
      /has no PaperPiecingTab/,
    );
  });
});
