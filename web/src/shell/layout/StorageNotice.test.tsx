// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { act } from 'react';
import { reportStorageProblem } from '../../model/test-support';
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
});
