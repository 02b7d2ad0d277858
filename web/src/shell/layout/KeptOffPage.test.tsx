// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { act, useState } from 'react';
import { mount, unmountAll } from '../../ui/test-support';
import { KeptOffPage } from './KeptOffPage';

afterEach(unmountAll);

let renders = 0;
let clicks = 0;

function Controls({ label }: { label: string }) {
  renders++;
  return (
    <button type="button" className="kept-control" onClick={() => clicks++}>
      {label}
    </button>
  );
}

let set: (state: { shown: boolean; label: string }) => void = () => {};

function Host({ shown }: { shown: boolean }) {
  const [state, setState] = useState({ shown, label: 'first' });
  set = setState;
  return (
    <div className="bar">
      <span className="before" />
      <KeptOffPage shown={state.shown} className="kept-place">
        <Controls label={state.label} />
      </KeptOffPage>
      <span className="after" />
    </div>
  );
}

async function host(shown: boolean) {
  renders = 0;
  clicks = 0;
  const el = await mount(<Host shown={shown} />);
  return { el, to: (shown: boolean, label = 'first') => act(async () => set({ shown, label })) };
}

const control = () => document.querySelector<HTMLButtonElement>('.kept-control');

describe('KeptOffPage', () => {
  it('builds nothing until first shown, then stands at its own place among its siblings', async () => {
    const { el, to } = await host(false);
    expect(renders).toBe(0);
    expect(el.querySelector('.kept-place')?.childNodes).toHaveLength(0);
    await to(true);
    const button = control();
    expect(button?.closest('.kept-place')?.previousElementSibling?.className).toBe('before');
    expect(button?.textContent).toBe('first');
  });

  it('takes its controls out of the document while hidden and brings back the same elements', async () => {
    const { el, to } = await host(true);
    const button = control();
    await to(false);
    expect(control()).toBeNull();
    expect(button?.isConnected).toBe(false);
    expect(el.querySelector('.kept-place')?.childNodes).toHaveLength(0);
    await to(true);
    expect(control()).toBe(button);
  });

  it('renders nothing while hidden, and brings the controls up to date when shown', async () => {
    const { to } = await host(true);
    await to(false);
    const before = renders;
    await to(false, 'second');
    expect(renders).toBe(before);
    await to(true, 'second');
    expect(control()?.textContent).toBe('second');
  });

  it('answers each click once, before and after a hidden spell', async () => {
    const { to } = await host(true);
    control()?.click();
    await to(false);
    await to(true);
    control()?.click();
    expect(clicks).toBe(2);
  });
});
