// The public face of the design model and device storage.
export type * from './types';
export type { RestoreResult } from './restore';
export { restoreWall, restoreFabrics, restoreProjectState } from './restore';
export {
  BLOCK_SIZE_RANGE,
  SASHING_WIDTH_RANGE,
  BORDER_WIDTH_RANGE,
  APPLIQUE_POSITION_MAX,
  APPLIQUE_SIZE_MAX,
  MAX_TEMPLATE_REGIONS,
  MAX_TEMPLATE_POINTS,
  MAX_APPLIQUE_PATH_LENGTH,
  pathPoints,
} from './design-bounds';
export { useWallStore, useWallStoreWithLoad, useWallSelection } from './use-wall-store';
export {
  createWallStore,
  type WallStoreHandle,
  type StoreSnapshot,
  type StoreOptions,
  type WallSelection,
} from './store';
export { createEmptyWall, DEFAULT_ROWS, DEFAULT_COLS, DEFAULT_BLOCK_SIZE_INCHES, MAX_WALL_SIDE } from './wall';
export { OPERATIONS, OPERATION_NAMES, type OperationName, type UndoPolicy } from './operations';
export { HISTORY_LIMIT } from './history';
export { programIds, createIdSource, type IdSource } from './ids';
export { setDesktopHostCheck, resolveScope } from './environment';
export { setPhotoPrefetch } from './device/photo-prefetch';
export { useAutoSave, flushAutoSaves, AUTOSAVE_DELAY_MS } from './autosave';
export { saveCurrentDesign, loadCurrentDesign, toFabricMeta } from './device/current-design';
export { mergeGlobalFabrics, listGlobalFabrics } from './device/global-fabrics';
export { fetchImageAsDataUrl } from './device/fetch-image';
export { checkImageBytes } from './device/image-bytes';
export {
  listDeviceProjects,
  saveDeviceProject,
  loadDeviceProject,
  deleteDeviceProject,
  LOAD_PROJECT_WARNING,
} from './device/projects';
export { STARTER_LAYOUTS, starterSizeLine, type StarterLayout, type StarterCell } from './starter-layouts';
export { QUILT_SIZE_PRESETS, gridForQuiltSize, presetLabel, type QuiltSizePreset } from './quilt-sizes';
export { useSnapshots, type DesignSnapshot, type Snapshots } from './snapshots';
export { regionColor } from './region-color';
export {
  drawableImageAddress,
  cssImageUrl,
  fileImageAddress,
  fetchableImageAddress,
  cloudImageAddress,
} from './image-address';
export {
  parseDataUrl,
  base64DataUrl,
  dataUrlType,
  isImageDataUrl,
  base64Bytes,
  dataUrlBytes,
  dataUrlBlob,
  base64Text,
  bytesToDataUrl,
  photoExtension,
  checkInlineImageHead,
  type DataUrl,
  type InlineImage,
  type Base64Options,
} from './data-url';
export { device, setDevice, type Device } from './device/gateway';
export { subscribeStorageNotices, type StorageNotice, type StorageNoticeKind } from './device/notices';
export type { IndexedStore } from './device/idb';
export type { KeyValueStorage } from './device/kv';
export * from './device/keys';
