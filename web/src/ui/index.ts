// The ui room's public face: small widgets and helpers several rooms share. The jsdom helper
// for tests (`test-support.tsx`) is left out on purpose: loading it switches React into its
// test mode, so only tests import it, by its path.
export { DialogFrame, type DialogFrameProps, type DialogHeader } from './DialogFrame';
export { TabStrip, type TabStripItem } from './TabStrip';
export { ask } from './ask';
export { offer, NOT_AVAILABLE_YET } from './offer';
