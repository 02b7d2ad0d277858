// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { act } from 'react';
import { reportStorageProblem, reportStorageResolved } from '../../model/test-support';
import { StorageNotice } from './StorageNotice';
import { mount, unmountAll } from '../../ui/test-support';

afterEach(unmountAll);

describe('storage notice', () => {
  it('shows the latest storage problem until dismissed', async () => {
    const host = await mount(<StorageNotice />);
    expect(host.querySelector('[role="alert"]')).toBeNull();
    await act(async () => {
      reportStorageProblem('images-failed');
      reportStorageProblem('save-failed');
    });
    const alerts = host.querySelectorAll('[role="alert"]');
    expect(alerts).toHaveLength(1);
    expect(alerts[0].textContent).toContain('Your design could not be saved on this device');
    await act(async () => host.querySelector('button')?.click());
    expect(host.querySelector('[role="alert"]')).toBeNull();
  });

  it('goes when the problem it shows is reported over, and only that one', async () => {
    const host = await mount(<StorageNotice />);
    await act(async () => reportStorageProblem('save-failed'));
    await act(async () => reportStorageResolved('images-failed'));
    expect(host.querySelector('[role="alert"]')?.textContent).toContain('could not be saved');
    await act(async () => reportStorageResolved('save-failed'));
    expect(host.querySelector('[role="alert"]')).toBeNull();
  });

  it('shows again the notice that one over had covered', async () => {
    const host = await mount(<StorageNotice />);
    await act(async () => reportStorageProblem('load-failed'));
    await act(async () => reportStorageProblem('images-waiting'));
    expect(host.querySelector('[role="alert"]')?.textContent).toContain('another Tessaline window');
    await act(async () => reportStorageResolved('images-waiting'));
    expect(host.querySelector('[role="alert"]')?.textContent).toContain('Your saved design could not be read');
  });
});
