// Storage failures that lose or could lose work, told to whoever shows them to the user (the
// shell's notice). The console warnings stay as they are; this is the short on-screen word.

export type StorageNoticeKind = 'save-failed' | 'images-failed' | 'load-failed';

export interface StorageNotice {
  kind: StorageNoticeKind;
  message: string;
  /** The problem of this kind is over (a late write landed after all): its notice can go. */
  resolved?: true;
}

export const STORAGE_NOTICES: Record<StorageNoticeKind, string> = {
  'save-failed': 'Your design could not be saved on this device: its storage is full or refused.',
  'images-failed': 'Fabric images could not be saved on this device.',
  'load-failed': 'Your saved design could not be read. It is kept until you change the design.',
};

type Listener = (notice: StorageNotice) => void;
const listeners = new Set<Listener>();

export function reportStorageProblem(kind: StorageNoticeKind): void {
  const notice = { kind, message: STORAGE_NOTICES[kind] };
  for (const l of [...listeners]) l(notice);
}

/** A problem reported before is over: the design was kept after all. */
export function reportStorageResolved(kind: StorageNoticeKind): void {
  const notice: StorageNotice = { kind, message: '', resolved: true };
  for (const l of [...listeners]) l(notice);
}

/** Calls the listener with every later notice; returns the unsubscribe. */
export function subscribeStorageNotices(listener: Listener): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}
