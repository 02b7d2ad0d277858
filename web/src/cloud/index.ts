// The public face of the cloud room. The cloud SDK itself loads in its own chunk on first use.
export type * from './tool-props';
export { CLOUD_DATA_HOSTS } from './endpoints';
export { useAuth, type Auth } from './use-auth';
export { useCloudProjects } from './use-cloud-projects';
export { deviceProjects, deviceProjectsAvailable } from './device-projects';
export { askCoachAdvice } from './coach-advice';
export { asCollabId, asShareId, generateCollabId, COLLAB_ALPHABET } from './ids';
export { useShareLinks } from './use-share-links';
export { useCommunity } from './use-community';
export { copyToClipboard, copyWithFallback } from './clipboard';
export { useCollaboration } from './use-collaboration';
export { CollabBar } from './collab-ui/CollabBar';
export { StartCollabDialog, JoinCollabDialog } from './collab-ui/CollabDialogs';
export { CollabCursors } from './collab-ui/CollabCursors';
export { useDrivePicker, type DrivePicker } from './drive/use-drive-picker';
export type { PickedPhoto } from './drive/drive-import';
export { loadGateway, setGateway, errorText } from './gateway';
export type { CloudGateway, StoredDoc } from './cloud-gateway';
