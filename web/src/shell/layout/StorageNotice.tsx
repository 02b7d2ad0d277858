// One short notice when device storage loses or could lose work. It shows the latest problem the
// model reports and stays until dismissed, so a failure is never only a console line; a problem
// the model later reports as over (a slow write that landed after all, images that came, a later
// save that succeeded) takes its notice away and shows again the one it had covered. A notice that
// asks for a choice (another window changed the design) offers its choices instead of a dismiss.
import { useEffect, useState } from 'react';
import { subscribeStorageNotices, type StorageNotice as Notice } from '../../model';

function next(shown: Notice[], notice: Notice): Notice[] {
  const others = shown.filter((n) => n.kind !== notice.kind);
  return notice.resolved ? others : [...others, notice];
}

export function StorageNotice() {
  const [notices, setNotices] = useState<Notice[]>([]);
  useEffect(() => subscribeStorageNotices((notice) => setNotices((shown) => next(shown, notice))), []);
  const notice = notices.at(-1);
  if (!notice) return null;
  return (
    <div className={notice.actions ? 'storage-notice storage-notice-choice' : 'storage-notice'} role="alert">
      <span>{notice.message}</span>
      {notice.actions ? (
        notice.actions.map((action) => (
          <button
            key={action.label}
            type="button"
            className="btn btn-sm"
            onClick={() => {
              setNotices((shown) => shown.filter((n) => n !== notice));
              action.run();
            }}
          >
            {action.label}
          </button>
        ))
      ) : (
        <button type="button" className="btn btn-sm" onClick={() => setNotices([])}>
          Dismiss
        </button>
      )}
    </div>
  );
}
