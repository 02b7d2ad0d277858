// "Google Drive" in the add-fabric menu: `openPicker` runs the whole exchange and hands the
// downloaded photos to `onFiles` (not called when nothing came); `importing` is true while
// downloads run. `available` is false without the deployment's client id and developer key.
import { useCallback, useMemo, useRef, useState } from 'react';
import { googleDriveClient, type DriveClient } from './drive-client';
import { downloadPicked, newTokenHolder, validToken, type DriveSettings, type PickedPhoto } from './drive-import';

const CLIENT_ID = /^\d{12}-[a-z0-9]{32}\.apps\.googleusercontent\.com$/;
const DEVELOPER_KEY = /^[A-Za-z0-9_-]{39}$/;

/** The deployment's settings, or null when either is missing or malformed. */
export function driveSettings(env: Record<string, string | undefined> = import.meta.env): DriveSettings | null {
  const clientId = env.VITE_GOOGLE_CLIENT_ID ?? '';
  const developerKey = env.VITE_GOOGLE_PICKER_KEY ?? '';
  return CLIENT_ID.test(clientId) && DEVELOPER_KEY.test(developerKey) ? { clientId, developerKey } : null;
}

export interface DrivePicker {
  available: boolean;
  importing: boolean;
  openPicker(onFiles: (photos: PickedPhoto[]) => void): Promise<void>;
}

export function useDrivePicker(client: DriveClient = googleDriveClient, settings = driveSettings()): DrivePicker {
  const [importing, setImporting] = useState(false);
  const holder = useRef(newTokenHolder());

  const openPicker = useCallback(
    async (onFiles: (photos: PickedPhoto[]) => void) => {
      if (!settings) return;
      let docs: Awaited<ReturnType<DriveClient['pick']>>;
      try {
        await client.load();
        const token = await validToken(client, settings, holder.current, Date.now());
        docs = await client.pick(token, settings.developerKey);
      } catch (error) {
        const message = error instanceof Error ? error.message : String(error);
        console.error('Picker error:', message);
        window.alert(`Failed to open photo picker: ${message}`);
        return;
      }
      if (!docs?.length) return;
      setImporting(true);
      try {
        const photos = await downloadPicked(client, settings, holder.current, docs);
        if (photos.length) onFiles(photos);
      } finally {
        setImporting(false);
      }
    },
    [client, settings],
  );

  return useMemo(() => ({ available: settings !== null, importing, openPicker }), [settings, importing, openPicker]);
}
