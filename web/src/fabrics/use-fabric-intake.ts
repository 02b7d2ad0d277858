// The state of adding chosen photos: how far the current choice has got, and the notice naming
// files that were left out.
import { useCallback, useRef, useState } from 'react';
import type { WallStore } from '../model';
import {
  addFabricPhotos,
  addSewnBlockPhotos,
  type IntakeOptions,
  type IntakeOutcome,
  type IntakeProgress,
  skippedMessage,
} from './fabric-upload';
import { preparePhoto } from './photo-intake';

export interface FabricIntake {
  addFabrics(files: File[]): Promise<void>;
  addSewnBlocks(files: File[]): Promise<void>;
  /** While a choice is being added; null otherwise. */
  progress: IntakeProgress | null;
  notice: string | null;
  dismissNotice(): void;
}

export function useFabricIntake(store: WallStore, chooseTemplate: (id: string) => void): FabricIntake {
  const [progress, setProgress] = useState<IntakeProgress | null>(null);
  const [notice, setNotice] = useState<string | null>(null);
  // The store's operations act on the live design, so the store of the render that saw the choice serves.
  const latest = useRef({ store, chooseTemplate });
  latest.current = { store, chooseTemplate };

  const run = useCallback(async (work: (options: IntakeOptions) => Promise<IntakeOutcome>) => {
    setNotice(null);
    try {
      const outcome = await work({ prepare: preparePhoto, onProgress: setProgress });
      setNotice(skippedMessage(outcome.skipped));
    } finally {
      setProgress(null);
    }
  }, []);

  const addFabrics = useCallback(
    (files: File[]) => run((options) => addFabricPhotos(latest.current.store, files, options)),
    [run],
  );
  const addSewnBlocks = useCallback(
    (files: File[]) =>
      run((options) =>
        addSewnBlockPhotos(latest.current.store, files, (id) => latest.current.chooseTemplate(id), options),
      ),
    [run],
  );
  return { addFabrics, addSewnBlocks, progress, notice, dismissNotice: useCallback(() => setNotice(null), []) };
}
