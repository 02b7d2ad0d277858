// The Quilt Coach panel: the local tips, then the adviser's tips with their badge, each with its
// one-click fix and a dismiss control. Tip texts come from outside the page (the adviser), so they
// are only ever rendered as text.
import { type PointerEvent, useLayoutEffect, useRef } from 'react';
import type { QuiltCoach } from './use-quilt-coach';
import { type DragStart, draggedTo, type Point } from './panel-drag';
import { BOTTOM_GAP, clearPlace, controlBoxes } from './panel-place';
import type { CoachAction, CoachTip } from './types';
import './coach.css';

export interface CoachPanelProps {
  coach: Pick<QuiltCoach, 'tips' | 'aiTips' | 'aiLoading' | 'aiStale' | 'aiError' | 'fetchAiAdvice'>;
  hasBlocks: boolean;
  dismissedTipIds: ReadonlySet<string>;
  onDismiss: (id: string) => void;
  onAction: (action: CoachAction) => void;
  /** Where the panel was dragged to; the stylesheet places it until then. */
  position: Point | null;
  onMove: (position: Point) => void;
}

export const ASK_TITLE = 'Get AI-powered design advice';
export const ASK_STALE_TITLE = 'Make changes to your design to get new AI tips';

function TipRow({
  tip,
  ai,
  onDismiss,
  onAction,
}: { tip: CoachTip; ai: boolean } & Pick<CoachPanelProps, 'onDismiss' | 'onAction'>) {
  const { action } = tip;
  return (
    <div className={ai ? 'coach-tip coach-tip-ai' : `coach-tip coach-tip-${tip.severity}`} data-tip-id={tip.id}>
      {ai && <span className="coach-tip-badge-ai">AI</span>}
      <div className="coach-tip-content">
        <p className="coach-tip-message">{tip.message}</p>
        {action && (
          <button
            type="button"
            className="coach-action-btn"
            title={action.label}
            onClick={() => {
              onAction(action);
              onDismiss(tip.id);
            }}
          >
            {action.label}
          </button>
        )}
      </div>
      <button type="button" className="warning-dismiss" title="Dismiss this tip" onClick={() => onDismiss(tip.id)}>
        ×
      </button>
    </div>
  );
}

export function CoachPanel(props: CoachPanelProps) {
  const { coach, dismissedTipIds, onDismiss, onAction, position, onMove } = props;
  const drag = useRef<DragStart | null>(null);
  const panel = useRef<HTMLElement>(null);
  const staleTips = coach.aiStale && coach.aiTips.length > 0;
  const shown = (tips: CoachTip[]) => tips.filter((t) => !dismissedTipIds.has(t.id));

  const onPointerDown = (e: PointerEvent<HTMLDivElement>) => {
    // The ask button sits in the header; pressing it is not a grab.
    if ((e.target as HTMLElement).closest('button')) return;
    e.preventDefault();
    moved.current = true;
    e.currentTarget.setPointerCapture?.(e.pointerId);
    const box = panel.current?.getBoundingClientRect();
    drag.current = { pointer: { x: e.clientX, y: e.clientY }, panel: { x: box?.left ?? 0, y: box?.top ?? 0 } };
  };
  const onPointerMove = (e: PointerEvent<HTMLDivElement>) => {
    if (drag.current) onMove(draggedTo(drag.current, { x: e.clientX, y: e.clientY }));
  };
  const drop = () => {
    drag.current = null;
  };
  // Where the panel first shows, it keeps off the page's controls: its stylesheet place if that
  // covers none, else the nearest place that does, judged again as its tips make it taller, until
  // the user moves it.
  const moved = useRef(false);
  // biome-ignore lint/correctness/useExhaustiveDependencies: judged from where the panel first appears
  useLayoutEffect(() => {
    const el = panel.current;
    if (position || !el) return;
    const first = el.getBoundingClientRect();
    const place = () => {
      if (moved.current) return;
      const home = { left: first.left, top: first.top, width: first.width, height: el.scrollHeight };
      const view = { width: document.documentElement.clientWidth, height: window.innerHeight };
      const at = clearPlace(home, controlBoxes(document, el), view);
      const now = el.getBoundingClientRect();
      if (at.x !== now.left || at.y !== now.top) onMove(at);
    };
    place();
    if (typeof ResizeObserver === 'undefined') return;
    const watch = new ResizeObserver(place);
    watch.observe(el);
    return () => watch.disconnect();
  }, []);
  const placed = position
    ? {
        left: position.x,
        top: position.y,
        right: 'auto',
        bottom: 'auto',
        maxHeight: `calc(100vh - ${Math.max(0, Math.round(position.y)) + BOTTOM_GAP}px)`,
      }
    : undefined;

  return (
    <aside className="coach-tips" ref={panel} style={placed} aria-label="Quilt Coach">
      <div
        className="coach-tips-header"
        onPointerDown={onPointerDown}
        onPointerMove={onPointerMove}
        onPointerUp={drop}
        onPointerCancel={drop}
      >
        <span className="coach-tips-label">Quilt Coach</span>
        <button
          type="button"
          className="btn btn-sm"
          disabled={coach.aiLoading || !props.hasBlocks || staleTips}
          title={staleTips ? ASK_STALE_TITLE : ASK_TITLE}
          onClick={coach.fetchAiAdvice}
        >
          {coach.aiLoading ? 'Thinking...' : '⭐ Ask AI Coach'}
        </button>
      </div>
      {coach.aiError && (
        <p className="coach-tips-error" role="alert">
          {coach.aiError}
        </p>
      )}
      {shown(coach.tips).map((tip) => (
        <TipRow key={tip.id} tip={tip} ai={false} onDismiss={onDismiss} onAction={onAction} />
      ))}
      {shown(coach.aiTips).map((tip) => (
        <TipRow key={tip.id} tip={tip} ai onDismiss={onDismiss} onAction={onAction} />
      ))}
    </aside>
  );
}
