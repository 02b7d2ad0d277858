// For other rooms' tests: the catalogue's raster of what each region paints.
export { coverage } from './checks/coverage';
