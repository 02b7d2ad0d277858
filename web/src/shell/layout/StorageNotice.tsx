// One short notice when device storage loses or could lose work. It shows the latest problem the
// model reports and stays until dismissed, so a failure is never only a console line.
import { useEffect, useState } from 'react';
import { subscribeStorageNotices, type StorageNotice as Notice } from '../../model';

export function StorageNotice() {
  const [notice, setNotice] = useState<Notice | null>(null);
  useEffect(() => subscribeStorageNotices(setNotice), []);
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
