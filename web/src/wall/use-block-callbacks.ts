// Stable versions of the four callbacks a wall passes through to its block views, so that a new
// function from the parent on every render does not draw every block again. The optional ones
// stay absent while the parent leaves them out.
import { useMemo } from 'react';
import type { BlockCallbacks } from './wall-props';
import { useLatest } from './use-measured-size';

export function useBlockCallbacks(props: BlockCallbacks): BlockCallbacks {
  const latest = useLatest(props);
  const canClearRegion = !!props.onClearRegion;
  const canClearBlock = !!props.onClearBlock;
  return useMemo(
    () => ({
      onClickRegion: (blockId: string, regionId: string) => latest.current.onClickRegion(blockId, regionId),
      onClickBlock: (blockId: string) => latest.current.onClickBlock(blockId),
      onClearRegion: canClearRegion
        ? (blockId: string, regionId: string) => latest.current.onClearRegion?.(blockId, regionId)
        : undefined,
      onClearBlock: canClearBlock ? (blockId: string) => latest.current.onClearBlock?.(blockId) : undefined,
    }),
    [latest, canClearRegion, canClearBlock],
  );
}
