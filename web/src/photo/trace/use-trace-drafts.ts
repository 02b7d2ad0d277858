// The signed-in user's trace drafts: read once per user, then kept up to date by this view's own
// saves and deletions. A list read that finishes after a newer read started, or after the user
// changed, is dropped, so one user's drafts never show for another.
import { useEffect, useRef, useState } from 'react';
import { clockRefusal, loadGateway, serverNow, type CloudGateway } from '../../cloud';
import type { DesignLine } from './board';
import { draftDocument, draftId, listedDraft, type ListedDraft } from './drafts';

const STATUS_MS = 2000;

export function useTraceDrafts(uid: string | null) {
  // The list with the user it belongs to: another user's list is never shown.
  const [owned, setOwned] = useState<{ uid: string | null; list: ListedDraft[] }>({ uid: null, list: [] });
  const setDrafts = (owner: string, change: (list: ListedDraft[]) => ListedDraft[]) =>
    setOwned((o) => ({ uid: owner, list: change(o.uid === owner ? o.list : []) }));
  const [loading, setLoading] = useState(false);
  const [saving, setSaving] = useState(false);
  const [status, setStatus] = useState('');
  const latest = useRef({ read: 0, uid });
  latest.current.uid = uid;

  // biome-ignore lint/correctness/useExhaustiveDependencies: read again only when the user changes (setDrafts only sets state)
  useEffect(() => {
    if (!uid) return;
    const read = ++latest.current.read;
    const current = () => latest.current.read === read && latest.current.uid === uid;
    setLoading(true);
    loadGateway()
      .then((gw) => gw.listTraceDrafts(uid))
      .then(
        (docs) => {
          if (current()) setDrafts(uid, () => docs.map(listedDraft));
        },
        (e) => console.error('Failed to load drafts:', e),
      )
      .finally(() => {
        if (current()) setLoading(false);
      });
  }, [uid]);

  const save = async (name: string, imageUrl: string, lines: readonly DesignLine[]) => {
    if (!uid || !imageUrl) return;
    setSaving(true);
    setStatus('');
    const now = serverNow();
    const id = draftId(now);
    const document = draftDocument(name, imageUrl, lines, now);
    let gw: CloudGateway | null = null;
    try {
      gw = await loadGateway();
      await gw.setTraceDraft(uid, id, document);
      if (latest.current.uid === uid) setDrafts(uid, (list) => [{ id, ...document }, ...list]);
      setStatus('Draft saved!');
      setTimeout(() => setStatus(''), STATUS_MS);
    } catch (e) {
      console.error('Failed to save draft:', e);
      // A draft refused for the device clock says so: saving again would never help.
      setStatus((gw && (await clockRefusal(gw, now, e))) || 'Save failed');
    } finally {
      setSaving(false);
    }
  };

  const remove = async (id: string) => {
    if (!uid) return;
    try {
      const gw = await loadGateway();
      await gw.deleteTraceDraft(uid, id);
      setDrafts(uid, (list) => list.filter((d) => d.id !== id));
    } catch (e) {
      console.error('Failed to delete draft:', e);
    }
  };

  return { drafts: uid && owned.uid === uid ? owned.list : [], loading, saving, status, save, remove };
}

export type TraceDrafts = ReturnType<typeof useTraceDrafts>;
