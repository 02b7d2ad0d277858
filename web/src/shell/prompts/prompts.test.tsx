// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { act } from 'react';
import { setDevice } from '../../model';
import { createFakeIndexedStore } from '../../model/device/idb-fake';
import { createFakeKeyValueStorage, type FakeKeyValueStorage } from '../../model/device/kv-fake';
import { element, mount, unmountAll } from '../../ui/test-support';
import { CloudPrompt } from './CloudPrompt';
import { hasContent, warnsOnModeChange } from './prompt-rules';
import { usePrompts, type PromptInputs, type Prompts } from './use-prompts';

let kv: FakeKeyValueStorage;
beforeEach(() => {
  kv = createFakeKeyValueStorage();
  setDevice({ kv, db: createFakeIndexedStore() });
});
afterEach(() => {
  unmountAll();
  setDevice(null);
});

const latest: { prompts: Prompts | null } = { prompts: null };
function Probe(props: PromptInputs) {
  latest.prompts = usePrompts(props);
  return null;
}

const DESKTOP: PromptInputs = {
  desktop: true,
  uid: null,
  accountLoading: false,
  signInAvailable: true,
  content: false,
  blockCount: 0,
  fabricCount: 0,
  openCloudPrompt: () => {},
};

describe('the cloud-backup prompt', () => {
  it.each<[string, Record<string, string>, boolean]>([
    ['nothing stored', {}, true],
    ['skipped at this version', { d: 'skipped', v: '0.3.1' }, false],
    ['skipped at an older version', { d: 'skipped', v: '0.3.0' }, true],
    ['skipped without a version', { d: 'skipped' }, true],
    ['never', { d: 'never' }, false],
    ['never, with a version', { d: 'never', v: '0.2' }, false],
    ['only a version', { v: '0.3.1' }, true],
  ])('with %s opens: %s', async (_what, stored, opens) => {
    if (stored.d) kv.data.set('tessaline-cloud-prompt-dismissed', stored.d);
    if (stored.v) kv.data.set('tessaline-cloud-prompt-version', stored.v);
    const open = vi.fn();
    await mount(<Probe {...DESKTOP} openCloudPrompt={open} />);
    expect(open).toHaveBeenCalledTimes(opens ? 1 : 0);
  });

  it.each<[string, Partial<PromptInputs>]>([
    ['in a browser', { desktop: false }],
    ['while sign-in is not part of the build', { signInAvailable: false }],
    ['while the sign-in state is not known', { accountLoading: true }],
    ['to a signed-in user', { uid: 'u1' }],
  ])('never opens %s', async (_what, patch) => {
    const open = vi.fn();
    await mount(<Probe {...DESKTOP} {...patch} openCloudPrompt={open} />);
    expect(open).not.toHaveBeenCalled();
  });

  it('is judged once the sign-in state is known, and again after signing out', async () => {
    const open = vi.fn();
    const host = document.createElement('div');
    const { createRoot } = await import('react-dom/client');
    const root = createRoot(host);
    const render = (patch: Partial<PromptInputs>) =>
      act(async () => root.render(<Probe {...DESKTOP} {...patch} openCloudPrompt={open} />));
    await render({ accountLoading: true });
    await render({ accountLoading: false, uid: 'u1' });
    expect(open).not.toHaveBeenCalled();
    await render({ uid: null });
    expect(open).toHaveBeenCalledTimes(1);
    await act(async () => root.unmount());
  });

  it.each<[string, Record<string, string>]>([
    ['Skip for Now', { 'tessaline-cloud-prompt-dismissed': 'skipped', 'tessaline-cloud-prompt-version': '0.3.1' }],
    ["Don't ask again", { 'tessaline-cloud-prompt-dismissed': 'never' }],
  ])('"%s" closes and stores its choice', async (label, stored) => {
    const close = vi.fn();
    const host = await mount(<CloudPrompt onClose={close} onSignIn={() => {}} />);
    const button = [...host.querySelectorAll('button')].find((b) => b.textContent === label);
    act(() => button?.click());
    expect(close).toHaveBeenCalledTimes(1);
    expect(Object.fromEntries(kv.data)).toEqual(stored);
  });

  it('a click on the overlay closes and stores nothing; the sign-in buttons open the account dialog', async () => {
    const close = vi.fn();
    const signIn = vi.fn();
    const host = await mount(<CloudPrompt onClose={close} onSignIn={signIn} />);
    act(() => element(host, '.dialog-overlay.dialog-prompt').click());
    act(() => element(host, '.unsaved-warning-modal').click());
    expect(close).toHaveBeenCalledTimes(1);
    for (const b of [...host.querySelectorAll('button')].slice(0, 2)) act(() => b.click());
    expect(signIn).toHaveBeenCalledTimes(2);
    expect(kv.data.size).toBe(0);
  });
});

describe('the welcome card and the sign-in hint', () => {
  it('shows the card on an empty wall until closed, and not after "tessaline-welcomed"', async () => {
    await mount(<Probe {...DESKTOP} desktop={false} />);
    expect(latest.prompts?.showWelcome).toBe(true);
    act(() => latest.prompts?.closeWelcome());
    expect(latest.prompts?.showWelcome).toBe(false);
    expect(kv.data.get('tessaline-welcomed')).toBe('1');
    unmountAll();
    await mount(<Probe {...DESKTOP} desktop={false} />);
    expect(latest.prompts?.showWelcome).toBe(false);
  });

  it('a storage that refuses the key still closes the card for this page', async () => {
    kv.failOn('set', new Error('refused'));
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    await mount(<Probe {...DESKTOP} />);
    act(() => latest.prompts?.closeWelcome());
    expect(latest.prompts?.showWelcome).toBe(false);
    warn.mockRestore();
  });

  it.each<[Partial<PromptInputs>, boolean]>([
    [{ desktop: false, content: true }, true],
    [{ desktop: false, content: false }, false],
    [{ desktop: false, content: true, uid: 'u1' }, false],
    [{ desktop: true, content: true }, false],
  ])('the hint with %o: %s', async (patch, shown) => {
    await mount(<Probe {...DESKTOP} {...patch} />);
    expect(latest.prompts?.showSignInHint).toBe(shown);
    act(() => latest.prompts?.dismissHint());
    expect(latest.prompts?.showSignInHint).toBe(false);
  });
});

describe('rules', () => {
  it.each([
    [[], [{ templateId: 'x' }], true],
    [[{ id: 'f' }], [], true],
    [[], [{ templateId: '' }], false],
    [[], [], false],
  ])('content of fabrics %j and blocks %j: %s', (fabrics, blocks, expected) => {
    expect(hasContent({ blocks } as never, fabrics as never)).toBe(expected);
  });

  const base = { from: 'design', to: 'finish', signedIn: false, hintDismissed: false, content: true } as const;
  it.each([
    [{}, true],
    [{ to: 'applique' }, true],
    [{ from: 'finish', to: 'applique' }, false],
    [{ to: 'design' }, false],
    [{ signedIn: true }, false],
    [{ hintDismissed: true }, false],
    [{ content: false }, false],
  ] as const)('leaving design mode with %o warns: %s', (patch, expected) => {
    expect(warnsOnModeChange({ ...base, ...patch })).toBe(expected);
  });
});
