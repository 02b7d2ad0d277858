// Taking fabric photos from the user's drive: a token kept with its expiry (renewed shortly
// before it ends, or once after the drive refuses it), the picker, and the downloads one after
// the other. A file that fails is logged and skipped; only image content is taken. The token
// lives in memory only and is never logged.
import { bytesToDataUrl } from '../../model';
import type { DriveClient, GrantedToken, PickedDoc } from './drive-client';

export interface PickedPhoto {
  name: string;
  dataUrl: string;
}

export interface DriveSettings {
  clientId: string;
  developerKey: string;
}

export interface TokenHolder {
  token: string | null;
  expiresAt: number;
  /** Consent was given once in this page; later tokens are asked for without the screen. */
  consented: boolean;
}

const RENEW_MARGIN_MS = 60_000;
const IMAGE_TYPE = /^image\/(png|jpeg|gif|webp)$/;

export const newTokenHolder = (): TokenHolder => ({ token: null, expiresAt: 0, consented: false });

/** The name without its last extension; "photo" when there is none. */
export function photoName(fileName: string): string {
  const dot = fileName.lastIndexOf('.');
  const name = dot > 0 ? fileName.slice(0, dot) : fileName;
  return name || 'photo';
}

export async function validToken(
  client: DriveClient,
  settings: DriveSettings,
  holder: TokenHolder,
  now: number,
  force = false,
) {
  if (!force && holder.token && now < holder.expiresAt - RENEW_MARGIN_MS) return holder.token;
  const granted: GrantedToken = await client.requestToken(settings.clientId, !holder.consented);
  holder.token = granted.token;
  holder.expiresAt = now + granted.expiresIn * 1000;
  holder.consented = true;
  return granted.token;
}

async function dataUrlOf(blob: Blob, type: string): Promise<string> {
  return bytesToDataUrl(type, new Uint8Array(await blob.arrayBuffer()));
}

/** One file, with one renewal of the token after a refusal; null (logged) when it cannot be taken. */
async function downloadOne(
  client: DriveClient,
  settings: DriveSettings,
  holder: TokenHolder,
  doc: PickedDoc,
  now: () => number,
) {
  const token = await validToken(client, settings, holder, now());
  let response = await client.download(doc.id, token);
  if (response.status === 401)
    response = await client.download(doc.id, await validToken(client, settings, holder, now(), true));
  if (!response.ok) {
    console.warn(`Failed to download ${doc.name}: ${response.status}`);
    return null;
  }
  const blob = await response.blob();
  const type = (response.headers.get('content-type') ?? blob.type).split(';')[0].trim().toLowerCase();
  if (!IMAGE_TYPE.test(type)) {
    console.warn(`Failed to download ${doc.name}: not an image (${type || 'no type'})`);
    return null;
  }
  return { name: photoName(doc.name), dataUrl: await dataUrlOf(blob, type) };
}

export async function downloadPicked(
  client: DriveClient,
  settings: DriveSettings,
  holder: TokenHolder,
  docs: PickedDoc[],
  now: () => number = Date.now,
): Promise<PickedPhoto[]> {
  const photos: PickedPhoto[] = [];
  for (const doc of docs) {
    try {
      const photo = await downloadOne(client, settings, holder, doc, now);
      if (photo) photos.push(photo);
    } catch (error) {
      console.warn(`Failed to download ${doc.name}:`, error instanceof Error ? error.message : 'no answer');
    }
  }
  return photos;
}
