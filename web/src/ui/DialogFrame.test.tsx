// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act } from 'react';
import { DialogFrame, type DialogFrameProps } from './DialogFrame';
import { element, mount, unmountAll } from './test-support';

afterEach(unmountAll);

type Case = [string, Omit<DialogFrameProps, 'children' | 'onClose'>, string];

// The stylesheet and the browser journeys find each dialog by these classes and names.
const CASES: Case[] = [
  [
    'a tool dialog by default',
    { title: 'Color Workshop', className: 'dialog-box color-workshop-modal' },
    '<div class="dialog-overlay dialog-printable"><div class="dialog-box color-workshop-modal" role="dialog" aria-label="Color Workshop">' +
      '<div class="dialog-header"><h2>Color Workshop</h2><button type="button" class="dialog-close" aria-label="Close">×</button></div>' +
      '<div class="dialog-body">body</div></div></div>',
  ],
  [
    'a small dialog with its own heading and no body wrapper',
    {
      title: 'Shopping List',
      printable: false,
      className: 'shopping-list-modal',
      header: { className: 'shopping-list-head', heading: <div>head</div> },
      bodyClassName: null,
    },
    '<div class="dialog-overlay"><div class="shopping-list-modal" role="dialog" aria-label="Shopping List">' +
      '<div class="shopping-list-head"><div>head</div><button type="button" class="dialog-close" aria-label="Close">×</button></div>' +
      'body</div></div>',
  ],
  [
    'a box without a role, with a footer after the body',
    {
      title: 'Paper',
      role: 'none',
      header: { heading: <h3>Paper</h3>, closeClassName: 'btn btn-sm' },
      bodyClassName: 'yardage-body',
      footer: <p>foot</p>,
    },
    '<div class="dialog-overlay dialog-printable"><div class="dialog-box">' +
      '<div class="dialog-header"><h3>Paper</h3><button type="button" class="btn btn-sm" aria-label="Close">×</button></div>' +
      '<div class="yardage-body">body</div><p>foot</p></div></div>',
  ],
  [
    'a notice without a header row',
    {
      title: 'Cut List could not be loaded',
      printable: false,
      className: 'tool-load-error',
      role: 'alertdialog',
      header: false,
      bodyClassName: null,
    },
    '<div class="dialog-overlay"><div class="tool-load-error" role="alertdialog" aria-label="Cut List could not be loaded">body</div></div>',
  ],
  [
    'a modal window above the dialogs, its header button in words',
    {
      title: 'Sign In',
      layer: 'window',
      overlayClassName: 'collab-overlay',
      className: 'account-panel',
      modal: true,
      header: { closeText: 'Close', closeClassName: 'btn btn-sm' },
      bodyClassName: 'account-body',
    },
    '<div class="dialog-overlay dialog-window collab-overlay"><div class="account-panel" role="dialog" aria-label="Sign In" aria-modal="true">' +
      '<div class="dialog-header"><h2>Sign In</h2><button type="button" class="btn btn-sm">Close</button></div>' +
      '<div class="account-body">body</div></div></div>',
  ],
  [
    'a prompt over everything',
    {
      title: 'Back Up?',
      layer: 'prompt',
      className: 'unsaved-warning-modal',
      role: 'alertdialog',
      header: false,
      bodyClassName: null,
    },
    '<div class="dialog-overlay dialog-prompt"><div class="unsaved-warning-modal" role="alertdialog" aria-label="Back Up?">body</div></div>',
  ],
];

describe('DialogFrame', () => {
  it.each(CASES)('draws %s', async (_name, props, html) => {
    const host = await mount(
      <DialogFrame {...props} onClose={() => {}}>
        body
      </DialogFrame>,
    );
    expect(host.innerHTML).toBe(html);
  });

  it('closes from the overlay and the close button, not from a click inside the box', async () => {
    const onClose = vi.fn();
    const host = await mount(
      <DialogFrame title="T" onClose={onClose}>
        <span id="inside">x</span>
      </DialogFrame>,
    );
    await act(async () => element(host, '#inside').click());
    await act(async () => element(host, '[role="dialog"]').click());
    expect(onClose).not.toHaveBeenCalled();
    await act(async () => element(host, '.dialog-close').click());
    await act(async () => element(host, '.dialog-overlay').click());
    expect(onClose).toHaveBeenCalledTimes(2);
  });
});

describe('DialogFrame header button', () => {
  it('runs its own action in place of closing, while the overlay still closes', async () => {
    const onClose = vi.fn();
    const onButton = vi.fn();
    const host = await mount(
      <DialogFrame title="Set Up" layer="window" header={{ closeText: 'Back', onButton }} onClose={onClose}>
        x
      </DialogFrame>,
    );
    await act(async () => element(host, '.dialog-close').click());
    expect([onButton.mock.calls.length, onClose.mock.calls.length]).toEqual([1, 0]);
    await act(async () => element(host, '.dialog-overlay').click());
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});
