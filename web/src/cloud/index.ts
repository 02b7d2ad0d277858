// The public face of the cloud room. The cloud SDK itself loads in its own chunk on first use.
export type * from './tool-props';
export { CLOUD_DATA_HOSTS } from './endpoints';
export { useAuth, type Auth } from './use-auth';
export { useCloudProjects } from './use-cloud-projects';
export { deviceProjects, deviceProjectsAvailable } from './device-projects';
export { loadGateway, setGateway, errorText } from './gateway';
export type { CloudGateway, StoredDoc } from './cloud-gateway';
