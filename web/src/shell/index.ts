// The shell's public face, for the entry module only: the root component and the global
// stylesheet (after the root, so the rooms' own styles come first in the cascade as before).
export { App } from './App';
export { manageOfflineWorker } from './offline-worker';
import './styles/index.css';
