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
    { title: 'Color Workshop', className: 'yardage-modal color-workshop-modal' },
    '<div class="yardage-overlay"><div class="yardage-modal color-workshop-modal" role="dialog" aria-label="Color Workshop">' +
      '<div class="yardage-header"><h2>Color Workshop</h2><button type="button" class="gpicker-close" aria-label="Close">×</button></div>' +
      '<div class="dialog-body">body</div></div></div>',
  ],
  [
    'a small dialog with its own heading and no body wrapper',
    {
      title: 'Shopping List',
      overlay: 'modal-overlay',
      className: 'shopping-list-modal',
      header: { className: 'shopping-list-head', heading: <div>head</div> },
      bodyClassName: null,
    },
    '<div class="modal-overlay"><div class="shopping-list-modal" role="dialog" aria-label="Shopping List">' +
      '<div class="shopping-list-head"><div>head</div><button type="button" class="gpicker-close" aria-label="Close">×</button></div>' +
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
    '<div class="yardage-overlay"><div class="yardage-modal">' +
      '<div class="yardage-header"><h3>Paper</h3><button type="button" class="btn btn-sm" aria-label="Close">×</button></div>' +
      '<div class="yardage-body">body</div><p>foot</p></div></div>',
  ],
  [
    'a notice without a header row',
    {
      title: 'Cut List could not be loaded',
      overlay: 'modal-overlay',
      className: 'tool-load-error',
      role: 'alertdialog',
      header: false,
      bodyClassName: null,
    },
    '<div class="modal-overlay"><div class="tool-load-error" role="alertdialog" aria-label="Cut List could not be loaded">body</div></div>',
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
    await act(async () => element(host, '.gpicker-close').click());
    await act(async () => element(host, '.yardage-overlay').click());
    expect(onClose).toHaveBeenCalledTimes(2);
  });
});
