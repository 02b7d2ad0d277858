// The Pattern Match view's state and its one cloud call.
import { useMemo, useState } from 'react';
import { loadGateway } from '../../cloud';
import type { BlockTemplate } from '../../model';
import {
  buildMatchLibrary,
  matchedTemplates,
  matchErrorText,
  matchRequest,
  readMatchReply,
  searchLibrary,
  type MatchReply,
  type MatchStep,
} from '../match/library';
import { readPhotoFile } from '../photo-file';

export function useBlockMatch() {
  // Built once per Pattern Match view: the seasonal order follows the month it was opened in.
  const library = useMemo(buildMatchLibrary, []);
  const [step, setStep] = useState<MatchStep>('upload');
  const [photo, setPhoto] = useState('');
  const [payload, setPayload] = useState('');
  const [mimeType, setMimeType] = useState('image/jpeg');
  const [error, setError] = useState('');
  const [reply, setReply] = useState<MatchReply>({ name: '', description: '', matches: [] });
  const [matched, setMatched] = useState<BlockTemplate[]>([]);
  const [search, setSearch] = useState('');
  const [selected, setSelected] = useState<BlockTemplate | null>(null);
  const results = useMemo(() => searchLibrary(search, library), [search, library]);

  const chooseFile = async (file: File | undefined) => {
    if (!file) return;
    setError('');
    const read = await readPhotoFile(file, true);
    if (!read.ok) {
      setError(read.message);
      return;
    }
    setPhoto(read.dataUrl);
    setPayload(read.dataUrl.slice(read.dataUrl.indexOf(',') + 1));
    setMimeType(read.mimeType || 'image/jpeg');
  };

  const find = async () => {
    if (!payload || step === 'matching') return;
    setStep('matching');
    setError('');
    try {
      const gateway = await loadGateway();
      const answer = readMatchReply(await gateway.matchBlockImage(matchRequest(photo, mimeType, library)));
      setReply(answer);
      setMatched(matchedTemplates(answer, library));
      setStep('results');
    } catch (e) {
      console.error('Block match error:', e);
      setError(matchErrorText(e));
      setStep('upload');
    }
  };

  return {
    library,
    step,
    photo,
    mimeType,
    error,
    reply,
    matched,
    search,
    results,
    selected,
    chooseFile,
    find,
    setSearch,
    changePhoto: () => {
      setPhoto('');
      setPayload('');
    },
    select: (t: BlockTemplate) => {
      setSelected(t);
      setStep('confirm');
    },
    back: () => {
      setSelected(null);
      setStep('results');
    },
    tryDifferent: () => {
      setSearch('');
      setStep('upload');
    },
  };
}

export type BlockMatch = ReturnType<typeof useBlockMatch>;
