// The "Import SVG" chooser: one file at a time, checked in order, with one alert per refusal.
// The chooser is emptied after every attempt so that the same file can be chosen again.
import { useRef, type ChangeEvent } from 'react';
import { programIds, type AppliquePiece, type IdSource } from '../../model';
import { customShapeId, newPiece, pieceId } from './pieces';
import { checkSvgSize, pieceNameFromFile, readSvgText } from './svg-import';

export interface SvgImportOptions {
  pieces: AppliquePiece[];
  selectedFabricId: string | null;
  onAddPiece: (piece: AppliquePiece) => void;
  /** In the desktop host the page's alert is the host's message box. */
  alert?: (message: string) => void;
  ids?: IdSource;
}

export function useSvgImport(options: SvgImportOptions) {
  const latest = useRef(options);
  latest.current = options;

  return async (e: ChangeEvent<HTMLInputElement>) => {
    const input = e.currentTarget;
    const file = input.files?.[0];
    try {
      if (file) await importFile(file, latest);
    } finally {
      input.value = '';
    }
  };
}

async function importFile(file: File, latest: { current: SvgImportOptions }) {
  const say = latest.current.alert ?? ((m: string) => window.alert(m));
  const tooLarge = checkSvgSize(file.size);
  if (tooLarge?.kind === 'refused') return say(tooLarge.message);
  const result = readSvgText(await file.text());
  if (result.kind === 'refused') return say(result.message);
  if (result.kind === 'none') return;
  // The pieces as they are once the file is read, not as they were when it was chosen.
  const { pieces, selectedFabricId, onAddPiece, ids = programIds } = latest.current;
  const shape = { id: customShapeId(ids, pieces), name: pieceNameFromFile(file.name), path: result.path };
  onAddPiece(newPiece(shape, pieceId(ids, pieces), selectedFabricId, pieces));
}
