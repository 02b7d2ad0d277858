// The public face of the photo tools room.
export type * from './tool-props';
