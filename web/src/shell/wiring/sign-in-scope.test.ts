import { describe, expect, it, vi } from 'vitest';
import { createEmptyWall, type ProjectState } from '../../model';
import { carryOver, carryOverPlan, KEEP_QUESTION, SET_ASIDE_SCREEN, SET_ASIDE_STORED } from './sign-in-scope';

const empty: ProjectState = { wall: createEmptyWall(), fabrics: [] };
const withFabric = (name: string): ProjectState => ({
  wall: createEmptyWall(),
  fabrics: [{ id: name, name, imageUrl: '' }],
});

it.each([
  ['an empty screen', empty, withFabric('s'), 'switch'],
  ['a design and nothing stored', withFabric('a'), null, 'carry'],
  ['a design and an empty stored one', withFabric('a'), empty, 'carry'],
  ['a design and a stored one', withFabric('a'), withFabric('s'), 'choose'],
] as const)('%s: %s', (_what, screen, stored, plan) => {
  expect(carryOverPlan(screen, stored)).toBe(plan);
});

function deps(stored: ProjectState | null, keepScreen: boolean) {
  return {
    load: vi.fn(async () => stored),
    save: vi.fn(async () => {}),
    keepOnDevice: vi.fn(async () => 'proj-1'),
    ask: vi.fn(async () => keepScreen),
  };
}

describe('carrying the design over at sign-in', () => {
  it('writes the design on screen to an empty scope', async () => {
    const d = deps(null, true);
    const screen = withFabric('a');
    await carryOver('u1', screen, d);
    expect(d.save).toHaveBeenCalledWith(screen.wall, screen.fabrics, 'u1');
    expect(d.ask).not.toHaveBeenCalled();
  });
  it('keeping the screen sets the stored design aside as a device project first', async () => {
    const d = deps(withFabric('s'), true);
    await carryOver('u1', withFabric('a'), d);
    expect(d.ask).toHaveBeenCalledWith(KEEP_QUESTION);
    expect(d.keepOnDevice).toHaveBeenCalledWith(SET_ASIDE_STORED, withFabric('s'));
    expect(d.keepOnDevice.mock.invocationCallOrder[0]).toBeLessThan(d.save.mock.invocationCallOrder[0]);
  });
  it('keeping the stored design sets the screen aside and writes nothing over it', async () => {
    const d = deps(withFabric('s'), false);
    await carryOver('u1', withFabric('a'), d);
    expect(d.keepOnDevice).toHaveBeenCalledWith(SET_ASIDE_SCREEN, withFabric('a'));
    expect(d.save).not.toHaveBeenCalled();
  });
  it('when the device project cannot be written, nothing is overwritten and the failure reaches the caller', async () => {
    const d = deps(withFabric('s'), true);
    d.keepOnDevice.mockRejectedValueOnce(new Error('quota'));
    await expect(carryOver('u1', withFabric('a'), d)).rejects.toThrow('quota');
    expect(d.save).not.toHaveBeenCalled();
  });
});
