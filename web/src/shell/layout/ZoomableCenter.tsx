// The centre panel with its view controls. It owns the view, so a zoom or pan step redraws only
// the panel and its zoom row; the wall, handed in by the root, is the same element throughout.
import type { ComponentProps } from 'react';
import { useViewControls } from '../use-view-controls';
import { CenterPanel } from './CenterPanel';
import { ZoomControls } from './ZoomControls';

type ZoomableCenterProps = Omit<ComponentProps<typeof CenterPanel>, 'view' | 'zoomControls' | 'viewBindings'>;

export function ZoomableCenter(props: ZoomableCenterProps) {
  const controls = useViewControls();
  return (
    <CenterPanel
      {...props}
      view={controls.view}
      zoomControls={<ZoomControls controls={controls} />}
      viewBindings={{ panelRef: controls.panelRef, containerRef: controls.containerRef, mouse: controls.mouse }}
    />
  );
}
