import { describe, expect, it, vi } from 'vitest';
import { canOpen } from '../dialogs';
import type { AppMode } from '../modes';
import { pageOpeners, type PageOpenerInputs } from './page-openers';

function openers(over: Partial<PageOpenerInputs> = {}) {
  const open = vi.fn();
  const setMode = vi.fn();
  const setStudioTab = vi.fn();
  const base: PageOpenerInputs = {
    dialogs: { open },
    act: { setMode, setStudioTab },
    mode: 'design',
    desktop: false,
    signedIn: false,
    content: true,
    hintDismissed: false,
  };
  return { page: pageOpeners({ ...base, ...over }), open, setMode, setStudioTab };
}

describe('changing mode', () => {
  it.each<[string, Partial<PageOpenerInputs>, AppMode, boolean]>([
    ['signed out with work, design to finish', {}, 'finish', true],
    ['signed out with work, design to appliqué', {}, 'applique', true],
    ['staying in design', {}, 'design', false],
    ['from finish', { mode: 'finish' }, 'applique', false],
    ['signed in', { signedIn: true }, 'finish', false],
    ['nothing to lose', { content: false }, 'finish', false],
    ['the hint waved off', { hintDismissed: true }, 'finish', false],
    ['in the desktop program', { desktop: true }, 'finish', false],
  ])('%s: warns %s', (_, over, to, warns) => {
    const { page, open, setMode } = openers(over);
    page.changeMode(to);
    expect(open.mock.calls).toEqual(warns ? [['unsavedWarning']] : []);
    // The mode changes either way; the warning only offers to keep the work.
    expect(setMode).toHaveBeenCalledWith(to);
  });
});

describe('the openers', () => {
  it('opens the Block Studio on the tab asked for', () => {
    const { page, open, setStudioTab } = openers();
    expect(page.openStudio).toBeDefined();
    page.openStudio?.('trace');
    expect(setStudioTab).toHaveBeenCalledWith('trace');
    expect(open).toHaveBeenCalledWith('blockStudio');
  });

  it.each(['help', 'community', 'quiltMath', 'account', 'photoMosaic'] as const)(
    '%s has an opener exactly when it can open',
    (name) => {
      const { page, open } = openers();
      const opener = page.opener(name);
      expect(opener !== undefined).toBe(canOpen(name));
      opener?.();
      expect(open.mock.calls).toEqual(opener ? [[name]] : []);
    },
  );
});
