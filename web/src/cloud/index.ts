// The public face of the cloud room.
export type * from './tool-props';
