// The public face of the block tools room.
export type * from './tool-props';
