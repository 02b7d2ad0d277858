// The quilt coach in the root: the hook over the current design, and its panel while the coach is
// on. A tip's fix runs through the coach actions as one batch, so one Undo takes it back.
import { useState } from 'react';
import type { WallStore } from '../../model';
import { CoachPanel, type Point, useQuiltCoach } from '../../coach';
import { applyCoachAction } from './coach-actions';
import type { InterfaceActions, InterfaceState } from '../interface-state';

export function useCoachArea(store: WallStore, ui: InterfaceState, act: InterfaceActions) {
  const coach = useQuiltCoach(store.wall, store.fabrics, ui.coachOn);
  // Kept while the page lives, so the panel comes back where it was left.
  const [position, setPosition] = useState<Point | null>(null);
  const panel = ui.coachOn && (
    <CoachPanel
      coach={coach}
      hasBlocks={store.wall.blocks.length > 0}
      dismissedTipIds={ui.dismissedTipIds}
      onDismiss={act.dismissTip}
      onAction={(action) => applyCoachAction(store, action, { analyses: coach.fabricAnalyses })}
      position={position}
      onMove={setPosition}
    />
  );
  return { coach, panel };
}
