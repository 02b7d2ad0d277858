// The cut list's additions for a top larger than its blocks: the finished size in the summary,
// and the groups with the sashing, border and setting pieces added.
import { useMemo } from 'react';
import type { Fabric, Wall } from '../../model';
import type { CutListGroup } from '../cut-list';
import { type FinishedSize, finishedLine, finishedSize } from '../finished-size';
import { type CutGroup, withFrameGroups } from '../frame-groups';
import { frameCuts } from '../strip-cuts';

export function useFrameGroups(
  wall: Wall,
  fabrics: readonly Fabric[],
  blockGroups: readonly CutListGroup[],
  cutView: boolean,
): { groups: CutGroup[]; finished: FinishedSize } {
  const finished = useMemo(() => finishedSize(wall), [wall]);
  const frame = useMemo(() => frameCuts(wall), [wall]);
  const groups = useMemo(
    () => withFrameGroups(blockGroups, frame, fabrics, cutView),
    [blockGroups, frame, fabrics, cutView],
  );
  return { groups, finished };
}

/** Nothing for a top of the blocks alone, so such a summary reads as it always has. */
export function FrameSummary({ finished, separator }: { finished: FinishedSize; separator: string }) {
  const line = finishedLine(finished);
  if (!line) return null;
  return (
    <>
      {separator} <strong>Finished size:</strong> {line}
    </>
  );
}
