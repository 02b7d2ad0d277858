import { useLayoutEffect, useRef, type ReactNode } from 'react';
import type { ViewControls } from '../use-view-controls';
import type { WallLayout } from '../../model';
import type { AppMode } from '../modes';
import type { ViewState } from '../view';
import type { WallBox } from '../interface-state';

interface CenterPanelProps {
  mode: AppMode;
  layout: WallLayout;
  view: ViewState;
  fabricSelected: boolean;
  blockSelected: boolean;
  templateChosen: boolean;
  onCancelPlacement: () => void;
  /** Shared-design banners, drawn with the hints in the banner strip, and the zoom row above it. */
  banners?: ReactNode;
  zoomControls?: ReactNode;
  /** Inside "quilt-with-applique", in drawing order: cursors, the wall, the appliqué overlay. */
  children: ReactNode;
  wallBox: WallBox;
  onWallBox: (box: WallBox) => void;
  /** Where the view controls listen and measure. */
  viewBindings?: Pick<ViewControls, 'panelRef' | 'containerRef' | 'mouse'>;
}

/** Changes smaller than this are the wall settling, not a new size worth a re-layout. */
const WALL_BOX_TOLERANCE = 5;

export function CenterPanel(props: CenterPanelProps) {
  const { mode, view } = props;
  const quiltRef = useRef<HTMLDivElement>(null);

  // Measured after every render in appliqué mode: the appliqué overlay places its pieces against
  // this box, and nothing else reads it. Reading it forces a layout of the page, and in the other
  // modes a mode tab would then lay the page out twice and render the root again for a box no one
  // draws with.
  useLayoutEffect(() => {
    const el = quiltRef.current;
    if (!el || mode !== 'applique') return;
    // The layout size: the zoom transform around the quilt must not feed back into its layout.
    const rect = { width: el.offsetWidth, height: el.offsetHeight };
    const { wallBox } = props;
    if (
      Math.abs(rect.width - wallBox.width) > WALL_BOX_TOLERANCE ||
      Math.abs(rect.height - wallBox.height) > WALL_BOX_TOLERANCE
    ) {
      props.onWallBox({ width: rect.width, height: rect.height });
    }
  });

  const classes = ['center-panel'];
  if (view.panning) classes.push('panning');
  if (view.isFullscreen) classes.push('fullscreen-active');

  return (
    <main className={classes.join(' ')} ref={props.viewBindings?.panelRef} {...props.viewBindings?.mouse}>
      {props.zoomControls}
      {/* A strip of fixed height for the banners, which are drawn in it and over the wall below
          it when they need more room: showing or hiding one never moves or resizes the wall. The
          hints are design mode's; in the other modes the strip takes no room and a shared-design
          banner is drawn over the top of the wall. */}
      <div className={mode === 'design' ? 'center-notices' : 'center-notices center-notices-over'}>
        <div className="center-notices-stack">
          {props.banners}
          {mode === 'design' && props.fabricSelected && !props.blockSelected && (
            <div className="hint-banner" role="status">
              Fabric selected. Click a region in any block to apply it.
              {props.layout === 'on-point' && ' Click the setting triangles to fill them too.'}
            </div>
          )}
          {mode === 'design' && props.templateChosen && (
            <div className="hint-banner hint-placement" role="status">
              <span className="placement-indicator" aria-hidden="true" />
              <span>Block selected — click or drag onto an empty cell to place it.</span>
              <button type="button" className="btn btn-sm" onClick={props.onCancelPlacement}>
                Cancel
              </button>
            </div>
          )}
        </div>
      </div>
      <div
        className="zoom-container"
        ref={props.viewBindings?.containerRef}
        style={{ transform: `translate(${view.pan.x}px, ${view.pan.y}px) scale(${view.zoom / 100})` }}
      >
        <div className="quilt-with-applique" ref={quiltRef}>
          {props.children}
        </div>
      </div>
    </main>
  );
}
