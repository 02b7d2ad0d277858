// Storage failures that lose or could lose work, told to whoever shows them to the user (the
// shell's notice). The console warnings stay as they are; this is the short on-screen word.

export type StorageNoticeKind =
  | 'save-failed'
  | 'images-failed'
  | 'load-failed'
  | 'images-waiting'
  | 'record-unreadable'
  | 'record-set-aside'
  | 'design-conflict';

/** A choice the notice offers; the notice goes once it is made. */
export interface StorageNoticeAction {
  label: string;
  run: () => void;
}

export interface StorageNotice {
  kind: StorageNoticeKind;
  message: string;
  /** Choices the user must make (the notice has no plain dismiss then). */
  actions?: StorageNoticeAction[];
  /** The problem of this kind is over (a late write landed after all): its notice can go. */
  resolved?: true;
}

export const STORAGE_NOTICES: Record<StorageNoticeKind, string> = {
  'save-failed': 'Your design could not be saved on this device: its storage is full or refused.',
  'images-failed': 'Fabric images could not be saved on this device.',
  'load-failed': 'Your saved design could not be read. It is kept until you change the design.',
  'images-waiting':
    'Fabric images are waiting for this device’s storage, which another Tessaline window is holding. ' +
    'They will appear as soon as it lets go.',
  'record-unreadable': 'A stored record could not be read. It is kept until you change the design.',
  'record-set-aside': 'A stored record that could not be read was set aside.',
  'design-conflict':
    'This design was changed in another Tessaline window or tab. Changes made here are not saved ' +
    'until you choose: open the newer design, or keep this one as a device project and then open the newer one.',
};

type Listener = (notice: StorageNotice) => void;
const listeners = new Set<Listener>();
/** Kinds reported and not yet over. */
const open = new Set<StorageNoticeKind>();

export function reportStorageProblem(
  kind: StorageNoticeKind,
  message: string = STORAGE_NOTICES[kind],
  actions?: StorageNoticeAction[],
): void {
  const notice: StorageNotice = actions ? { kind, message, actions } : { kind, message };
  open.add(kind);
  for (const l of [...listeners]) l(notice);
}

/** A problem reported before is over (the design was kept after all, a later save succeeded). */
export function reportStorageResolved(kind: StorageNoticeKind): void {
  if (!open.delete(kind)) return;
  const notice: StorageNotice = { kind, message: '', resolved: true };
  for (const l of [...listeners]) l(notice);
}

/** A stored image map or library of the wrong kind: kept as it is (`aside` null) or set aside. */
export interface UnreadableRecord {
  store: string;
  key: string;
  /** The side key its copy went to, in the same store; null while it is kept where it is. */
  aside: string | null;
}

function recordName({ store, key }: UnreadableRecord): string {
  if (store === 'global-fabrics') return 'the library of previously used fabrics';
  if (store === 'project-images') return `the fabric images of device project ${key}`;
  return 'the fabric images of your design';
}

/** Every record set aside while this page runs, so one notice names them all. */
const setAside: string[] = [];

/** Tells the user of a record that could not be read, and where it went once set aside. */
export function reportUnreadableRecord(record: UnreadableRecord): void {
  const where = `${record.store} "${record.key}"`;
  if (record.aside === null) {
    const name = recordName(record);
    reportStorageProblem(
      'record-unreadable',
      `${name[0].toUpperCase()}${name.slice(1)} (${where}) could not be read. ` +
        'It is left as it is until you change the design, then set aside.',
    );
    return;
  }
  setAside.push(`${recordName(record)} (${where}) as "${record.aside}"`);
  const what =
    setAside.length === 1 ? 'A stored record that could not be read was' : 'Stored records that could not be read were';
  reportStorageProblem(
    'record-set-aside',
    `${what} set aside in this device’s database (tessaline-db): ${setAside.join('; ')}.`,
  );
}

/** Forgets which problems are open (tests start each from none). */
export function forgetOpenNotices(): void {
  open.clear();
}

/** Calls the listener with every later notice; returns the unsubscribe. */
export function subscribeStorageNotices(listener: Listener): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}
