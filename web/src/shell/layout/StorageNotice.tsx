// One short notice when device storage loses or could lose work. It shows the latest problem the
// model reports and stays until dismissed, so a failure is never only a console line; a problem
// the model later reports as over (a slow write that landed after all) takes its notice away.
import { useEffect, useState } from 'react';
import { subscribeStorageNotices, type StorageNotice as Notice } from '../../model';

export function StorageNotice() {
  const [notice, setNotice] = useState<Notice | null>(null);
  useEffect(
    () =>
      subscribeStorageNotices((next) =>
        setNotice((shown) => (next.resolved ? (shown?.kind === next.kind ? null : shown) : next)),
      ),
    [],
  );
  if (!notice) return null;
  return (
    <div className="storage-notice" role="alert">
      <span>{notice.message}</span>
      <button type="button" className="btn btn-sm" onClick={() => setNotice(null)}>
        Dismiss
      </button>
    </div>
  );
}
