import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { isDesktopHost } from './host';
import { setDesktopHostCheck } from './model';
import { App, manageOfflineWorker } from './shell';

// The model keeps a signed-out design on the device only inside the desktop host; it learns how
// to tell from the host gateway, which it may not import itself.
setDesktopHostCheck(isDesktopHost);

const root = document.getElementById('root');
if (!root) throw new Error('the page has no #root element to render into');
createRoot(root).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
void manageOfflineWorker(isDesktopHost());
