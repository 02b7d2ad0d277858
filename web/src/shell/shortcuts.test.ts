import { describe, expect, it } from 'vitest';
import { shortcutFor } from './shortcuts';

const press = (key: string, mods: { ctrl?: boolean; meta?: boolean; shift?: boolean } = {}, tagName = 'DIV') => ({
  key,
  ctrlKey: !!mods.ctrl,
  metaKey: !!mods.meta,
  shiftKey: !!mods.shift,
  target: { tagName } as unknown as EventTarget,
});

describe('keyboard shortcuts', () => {
  it.each([
    ['Ctrl+Z', press('z', { ctrl: true }), 'undo'],
    ['Cmd+Z', press('z', { meta: true }), 'undo'],
    ['Ctrl+Y', press('y', { ctrl: true }), 'redo'],
    ['Cmd+Y', press('Y', { meta: true }), 'redo'],
    ['Ctrl+Shift+Z reported in upper case', press('Z', { ctrl: true, shift: true }), 'redo'],
    ['Cmd+Shift+Z', press('z', { meta: true, shift: true }), 'redo'],
    ['Z alone', press('z'), null],
    ['Ctrl+X', press('x', { ctrl: true }), null],
    ['Ctrl+Z in the search box', press('z', { ctrl: true }, 'INPUT'), null],
    ['Ctrl+Y in a text area', press('y', { ctrl: true }, 'TEXTAREA'), null],
    ['Ctrl+Z on a select', press('z', { ctrl: true }, 'SELECT'), null],
  ])('%s', (_, event, expected) => {
    expect(shortcutFor(event)).toBe(expected);
  });
});
