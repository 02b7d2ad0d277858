// The ids of shared records and how start-up parameters are read as ids: a share id only as a
// UUID, a session id only as 8 symbols of the session alphabet, so an address can never steer a
// read to another path.

export const COLLAB_ALPHABET = 'ABCDEFGHJKLMNPQRSTUVWXYZabcdefghjkmnpqrstuvwxyz23456789';
export const COLLAB_ID_LENGTH = 8;

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;
const COLLAB_ID = new RegExp(`^[${COLLAB_ALPHABET}]{${COLLAB_ID_LENGTH}}$`);

/** A share id as the "share" parameter may carry it, or null. */
export function asShareId(value: unknown): string | null {
  return typeof value === 'string' && UUID.test(value) ? value : null;
}

/** A session id as the "collab" parameter may carry it, or null. */
export function asCollabId(value: unknown): string | null {
  return typeof value === 'string' && COLLAB_ID.test(value) ? value : null;
}

export type RandomBytes = (bytes: Uint8Array<ArrayBuffer>) => Uint8Array;
const platformRandom: RandomBytes = (bytes) => crypto.getRandomValues(bytes);

/**
 * 8 symbols of the 55-symbol alphabet, each equally likely: bytes at or above the largest
 * multiple of 55 below 256 are drawn again, so no symbol is favoured by the modulo.
 */
export function generateCollabId(random: RandomBytes = platformRandom): string {
  const n = COLLAB_ALPHABET.length;
  const limit = 256 - (256 % n);
  let id = '';
  while (id.length < COLLAB_ID_LENGTH) {
    for (const byte of random(new Uint8Array(COLLAB_ID_LENGTH * 2))) {
      if (byte < limit && id.length < COLLAB_ID_LENGTH) id += COLLAB_ALPHABET[byte % n];
    }
  }
  return id;
}

/** A new share id: the platform's random UUID. */
export const newShareId = (): string => crypto.randomUUID();

/** "{uid}_block-{ms}-{six base-36 characters}" (or "_design-"). */
export function communityId(
  uid: string,
  kind: 'block' | 'design',
  now: number,
  random: () => number = Math.random,
): string {
  const tail = random().toString(36).slice(2, 8).padEnd(6, '0');
  return `${uid}_${kind}-${now}-${tail}`;
}
