// Google's identity client, picker and Drive API, behind one interface: nothing else in the
// program touches their scripts or globals, and tests put a fake in its place. The scripts are
// loaded once per page from Google's own addresses.

export const GAPI_SCRIPT = 'https://apis.google.com/js/api.js';
export const GSI_SCRIPT = 'https://accounts.google.com/gsi/client';
export const DRIVE_FILES = 'https://www.googleapis.com/drive/v3/files/';
// The picker hands over exactly the files the user chose; nothing else of the drive is asked for.
export const DRIVE_SCOPE = 'https://www.googleapis.com/auth/drive.file';
export const PICKER_MIME_TYPES = 'image/png,image/jpeg,image/gif,image/webp';

export interface GrantedToken {
  token: string;
  /** Seconds the token lives, as the identity service said. */
  expiresIn: number;
}

export interface PickedDoc {
  id: string;
  name: string;
}

export interface DriveClient {
  /** Loads the picker module and the identity client (each once per page). */
  load(): Promise<void>;
  /** Asks the identity service for a token; `consent` shows the consent screen. */
  requestToken(clientId: string, consent: boolean): Promise<GrantedToken>;
  /** Shows the picker; the chosen documents in order, or null when cancelled. */
  pick(token: string, developerKey: string): Promise<PickedDoc[] | null>;
  /** The file's content; rejects when no answer came. */
  download(fileId: string, token: string): Promise<Response>;
}

const loaded = new Map<string, Promise<void>>();

/** Adds the script once; an element already in the page counts as loaded. */
export function loadScriptOnce(src: string): Promise<void> {
  const known = loaded.get(src);
  if (known) return known;
  if (document.querySelector(`script[src="${src}"]`)) return Promise.resolve();
  const done = new Promise<void>((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.async = true;
    script.onload = () => resolve();
    script.onerror = () => {
      loaded.delete(src);
      reject(new Error(`Failed to load ${src}`));
    };
    document.head.appendChild(script);
  });
  loaded.set(src, done);
  return done;
}

// The globals Google's scripts define, typed only as far as this module uses them.
interface GoogleGlobals {
  gapi: { load(module: string, done: () => void): void };
  google: {
    accounts: {
      oauth2: {
        initTokenClient(config: {
          client_id: string;
          scope: string;
          callback: (answer: {
            access_token?: string;
            expires_in?: number | string;
            error?: string;
            error_description?: string;
          }) => void;
          error_callback?: (error: { type?: string; message?: string }) => void;
        }): { requestAccessToken(options: { prompt: string }): void };
      };
    };
    picker: {
      DocsView: new () => PickerView;
      PickerBuilder: new () => PickerBuilder;
      Feature: { MULTISELECT_ENABLED: unknown };
      Action: { PICKED: string; CANCEL: string };
    };
  };
}
interface PickerView {
  setMimeTypes(types: string): PickerView;
  setIncludeFolders(on: boolean): PickerView;
  setParent(id: string): PickerView;
}
interface PickerBuilder {
  addView(view: PickerView): PickerBuilder;
  setOAuthToken(token: string): PickerBuilder;
  setDeveloperKey(key: string): PickerBuilder;
  setTitle(title: string): PickerBuilder;
  enableFeature(feature: unknown): PickerBuilder;
  setCallback(done: (data: { action: string; docs?: { id: string; name?: string }[] }) => void): PickerBuilder;
  build(): { setVisible(on: boolean): void };
}

const g = () => window as unknown as GoogleGlobals;
let pickerModule: Promise<void> | null = null;

function loadPickerModule(): Promise<void> {
  if (!pickerModule) {
    pickerModule = loadScriptOnce(GAPI_SCRIPT).then(
      () => new Promise<void>((resolve) => g().gapi.load('picker', resolve)),
    );
    pickerModule.catch(() => {
      pickerModule = null;
    });
  }
  return pickerModule;
}

export const googleDriveClient: DriveClient = {
  load: async () => {
    await Promise.all([loadPickerModule(), loadScriptOnce(GSI_SCRIPT)]);
  },
  requestToken: (clientId, consent) =>
    new Promise((resolve, reject) => {
      const client = g().google.accounts.oauth2.initTokenClient({
        client_id: clientId,
        scope: DRIVE_SCOPE,
        callback: (answer) => {
          if (answer.error || !answer.access_token)
            reject(new Error(answer.error_description || answer.error || 'No access was granted'));
          else resolve({ token: answer.access_token, expiresIn: Number(answer.expires_in) || 3600 });
        },
        error_callback: (error) => reject(new Error(error.message || error.type || 'The sign-in window was closed')),
      });
      client.requestAccessToken({ prompt: consent ? 'consent' : '' });
    }),
  pick: (token, developerKey) =>
    new Promise((resolve) => {
      const { picker } = g().google;
      const view = new picker.DocsView().setMimeTypes(PICKER_MIME_TYPES).setIncludeFolders(true).setParent('root');
      new picker.PickerBuilder()
        .addView(view)
        .setOAuthToken(token)
        .setDeveloperKey(developerKey)
        .setTitle('Select fabric photos')
        .enableFeature(picker.Feature.MULTISELECT_ENABLED)
        .setCallback((data) => {
          if (data.action === picker.Action.PICKED)
            resolve((data.docs ?? []).map((d) => ({ id: d.id, name: d.name ?? '' })));
          else if (data.action === picker.Action.CANCEL) resolve(null);
        })
        .build()
        .setVisible(true);
    }),
  download: (fileId, token) =>
    fetch(`${DRIVE_FILES}${encodeURIComponent(fileId)}?alt=media`, {
      headers: { Authorization: `Bearer ${token}` },
      credentials: 'omit',
    }),
};
