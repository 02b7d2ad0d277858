import { afterEach, describe, expect, it, vi } from 'vitest';
import { createEmptyWall } from '../model';
import { createFakeGateway } from './gateway-fake';
import { loadSharedDesign, type ShareContext } from './shares';
import { shareRefusalText } from './use-share-links';

const ID = '0b9e3c1a-4f5d-4c2b-9a8e-1234567890ab';

afterEach(() => vi.restoreAllMocks());

describe('a share whose design fails the restore checks', () => {
  it.each([
    [
      'absurd numbers',
      {
        ...createEmptyWall(),
        blockSizeInches: 1e300,
        sashing: { enabled: true, widthInches: 1e300, fabricId: null, cornerFabricId: null },
        border: { enabled: true, widthInches: -1e300, fabricId: null },
      },
      'wall.blockSizeInches must be a number from 2 to 16',
    ],
    [
      'a negative border',
      { ...createEmptyWall(), border: { enabled: true, widthInches: -3 } },
      'wall.border.widthInches',
    ],
  ])('with %s loads as nothing and tells why', async (_name, wall, reason) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const gw = createFakeGateway();
    gw.shared.set(`shares/${ID}`, { authorUid: 'u', authorName: 'Eve', title: 'T', wall, fabrics: [], createdAt: 1 });
    const onRefused = vi.fn();
    const ctx: ShareContext = { gateway: async () => gw, linkBase: 'https://app.test/', onRefused };
    expect(await loadSharedDesign(ctx, ID)).toBeNull();
    expect(onRefused).toHaveBeenCalledWith(expect.stringContaining(reason));
    expect(shareRefusalText(onRefused.mock.calls[0][0])).toMatch(
      /^This shared design could not be opened: its design is damaged \(wall\..+\)\. Your own design is unchanged\.$/,
    );
  });

  it('a missing share refuses nothing', async () => {
    const onRefused = vi.fn();
    const gw = createFakeGateway();
    expect(await loadSharedDesign({ gateway: async () => gw, linkBase: '', onRefused }, ID)).toBeNull();
    expect(onRefused).not.toHaveBeenCalled();
  });
});
