// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act, useEffect, useState } from 'react';
import { faultText, RootBoundary } from './RootBoundary';
import { mount, unmountAll } from '../ui/test-support';

afterEach(() => {
  unmountAll();
  vi.restoreAllMocks();
});

/** Draws the design's name, and fails to draw while `broken` is set. */
let broken = true;
function DesignView({ name }: { name: string }) {
  if (broken) throw new TypeError("Cannot read properties of null (reading 'id')");
  return <p id="design">{name}</p>;
}

/** Stands for the root: it owns the design above the boundary, as the store does. */
let renamed: (name: string) => void = () => {};
let ownerMounts = 0;
function Owner() {
  const [name, setName] = useState('Sampler');
  renamed = setName;
  useEffect(() => {
    ownerMounts += 1;
  }, []);
  return (
    <RootBoundary>
      <DesignView name={name} />
    </RootBoundary>
  );
}

describe('the root boundary', () => {
  it('says what failed, keeps the design above it, and draws it again on Try Again', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    broken = true;
    ownerMounts = 0;
    const host = await mount(<Owner />);

    const alert = host.querySelector('[role="alert"]');
    expect(alert?.textContent).toContain('The design could not be shown');
    expect(alert?.textContent).toContain("What failed: Cannot read properties of null (reading 'id')");
    expect(host.querySelector('#design')).toBeNull();
    expect(log).toHaveBeenCalledWith('Failed to show the design:', expect.any(TypeError));

    // The owner lives on while the notice shows: a change made meanwhile is drawn after the retry.
    await act(async () => renamed('Sampler, kept'));
    broken = false;
    const retry = [...host.querySelectorAll('button')].find((b) => b.textContent === 'Try Again');
    await act(async () => retry?.click());
    expect(host.querySelector('#design')?.textContent).toBe('Sampler, kept');
    expect(host.querySelector('[role="alert"]')).toBeNull();
    expect(ownerMounts).toBe(1);
  });

  it('shows the notice again when drawing fails again', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    broken = true;
    const host = await mount(<Owner />);
    const retry = [...host.querySelectorAll('button')].find((b) => b.textContent === 'Try Again');
    await act(async () => retry?.click());
    expect(host.textContent).toContain('The design could not be shown');
  });

  it.each([
    [new Error('boom'), 'boom'],
    ['plain text', 'plain text'],
    [new Error('x'.repeat(300)), `${'x'.repeat(200)}…`],
  ])('names the fault in a few words', (error, text) => {
    expect(faultText(error)).toBe(text);
  });
});
