// The public face of the cloud room.
export type * from './tool-props';
export { CLOUD_DATA_HOSTS } from './endpoints';
