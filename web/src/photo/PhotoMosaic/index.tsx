// The photo mosaic's lazily loaded module.
export { PhotoMosaic, PhotoMosaic as default } from './PhotoMosaic';
