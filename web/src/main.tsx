import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { isDesktopHost } from './host';
import { setDesktopHostCheck, setPhotoPrefetch } from './model';
import { App, manageOfflineWorker } from './shell';
import { expectPhotos, preparePhotos } from './wall';

// The model keeps a signed-out design on the device only inside the desktop host; it learns how
// to tell from the host gateway, which it may not import itself.
setDesktopHostCheck(isDesktopHost);
// The stored design's photos are decoded from the moment they are read, while the page renders,
// and the wall waits for them rather than painting its blocks without them first.
setPhotoPrefetch(preparePhotos, expectPhotos);

const root = document.getElementById('root');
if (!root) throw new Error('the page has no #root element to render into');
createRoot(root).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
void manageOfflineWorker(isDesktopHost());
