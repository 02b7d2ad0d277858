// Entry of the wall benchmark's page: `?bench` for the timed wall (bench-page), `?applique` for
// the wall under appliqué pieces (applique-page), `?floor` for the plain SVG floor (floor),
// `?ref=svg` and `?ref=canvas` for the two interactive reference walls (ref-shell), otherwise a
// demo wall drawn from the address (demo-wall) for screenshots.
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './bench.css';

const host = document.getElementById('root');
if (!host) throw new Error('the bench page has no #root');
const root = createRoot(host);
const query = new URLSearchParams(location.search);
if (query.has('ref')) {
  const kind = query.get('ref');
  void Promise.all([import('./ref-shell'), kind === 'canvas' ? import('./ref-canvas') : import('./ref-svg')]).then(
    ([shell, painter]) =>
      shell.startReference('canvasPainter' in painter ? painter.canvasPainter() : painter.svgPainter()),
  );
} else if (query.has('floor')) {
  void import('./floor').then((m) => {
    (window as unknown as { __floor: unknown }).__floor = m.drawFloor;
  });
} else if (query.has('applique')) {
  void import('./applique-page').then((m) => m.startAppliqueBench(root));
} else if (query.has('bench')) {
  void import('./bench-page').then((m) => m.startBench(root));
} else {
  void import('./shots-page').then(({ ShotsPage }) =>
    root.render(
      <StrictMode>
        <ShotsPage />
      </StrictMode>,
    ),
  );
}
