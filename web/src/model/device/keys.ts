// Every name this page keeps on the device.

export const WALL_KEY_PREFIX = 'tessaline-wall-';
export const FABRICS_KEY_PREFIX = 'tessaline-fabrics-';
/** The unscoped keys of devices that stored a design before designs were kept per scope. */
export const LEGACY_WALL_KEY = 'tessaline-wall';
export const LEGACY_FABRICS_KEY = 'tessaline-fabrics';

export const DB_NAME = 'tessaline-db';
export const DB_VERSION = 2;
export const FABRIC_IMAGES_STORE = 'fabric-images';
export const PROJECT_IMAGES_STORE = 'project-images';
export const GLOBAL_FABRICS_STORE = 'global-fabrics';
export const DB_STORES = [FABRIC_IMAGES_STORE, PROJECT_IMAGES_STORE, GLOBAL_FABRICS_STORE] as const;
export type DbStoreName = (typeof DB_STORES)[number];

export const CURRENT_IMAGES_PREFIX = 'current-';
export const LEGACY_CURRENT_IMAGES_KEY = 'current';
export const GLOBAL_LIBRARY_KEY = 'library';

/** Where a stored record that cannot be read is set aside before anything is written over it. */
export const UNREADABLE_PREFIX = 'tessaline-unreadable-';

export const wallKey = (scope: string) => WALL_KEY_PREFIX + scope;
export const fabricsKey = (scope: string) => FABRICS_KEY_PREFIX + scope;
export const currentImagesKey = (scope: string) => CURRENT_IMAGES_PREFIX + scope;
export const unreadableKey = (key: string) => UNREADABLE_PREFIX + key;

export const PROJECTS_INDEX_KEY = 'tessaline-projects-index';
export const PROJECT_KEY_PREFIX = 'tessaline-project-';
export const projectKey = (id: string) => PROJECT_KEY_PREFIX + id;
