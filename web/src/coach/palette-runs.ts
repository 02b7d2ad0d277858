// The palette explorer's two kinds of run, From Fabric and From Photo, over the window's hue cache.
// Each tab publishes only its newest run: a slow photo finishing after a newer choice would
// otherwise show one fabric's colours under another's highlight.
import type { Fabric } from '../model';
import {
  extractPalette,
  FABRIC_TOLERANCE,
  type FabricHue,
  fabricHue,
  matchGroup,
  PHOTO_TOLERANCE,
  type PaletteColor,
  type PaletteMatchGroup,
  type PaletteSource,
  relationshipColors,
} from './palette';

export const PHOTO_UNREADABLE = 'This photo could not be read. Try a JPEG or PNG picture.';

export interface PaletteState {
  tab: PaletteSource;
  selectedId: string | null;
  relations: PaletteColor[];
  fabricGroups: PaletteMatchGroup[];
  analyzing: boolean;
  photoPalette: PaletteColor[];
  photoGroups: PaletteMatchGroup[];
  extracting: boolean;
  /** A short note in the photo tab when the chosen file could not be read. */
  photoError: string | null;
}

export const INITIAL_PALETTE: PaletteState = {
  tab: 'fabric',
  selectedId: null,
  relations: [],
  fabricGroups: [],
  analyzing: false,
  photoPalette: [],
  photoGroups: [],
  extracting: false,
  photoError: null,
};

export interface PaletteServices {
  average(address: string): Promise<[number, number, number]>;
  photoPixels(file: Blob): Promise<Uint8ClampedArray>;
  log(...args: unknown[]): void;
}

export interface PaletteRuns {
  readonly state: PaletteState;
  setTab(tab: PaletteSource): void;
  selectFabric(id: string, fabrics: readonly Fabric[]): Promise<void>;
  choosePhoto(file: Blob, fabrics: readonly Fabric[]): Promise<void>;
}

export function createPaletteRuns(services: PaletteServices, publish: (s: PaletteState) => void): PaletteRuns {
  let state = INITIAL_PALETTE;
  const hues = new Map<string, FabricHue>();
  const newest = { fabric: 0, photo: 0 };
  const set = (patch: Partial<PaletteState>) => {
    state = { ...state, ...patch };
    publish(state);
  };

  // Every photo without an entry, all at once; failures stay out and are tried again next time.
  const fillCache = (fabrics: readonly Fabric[]) =>
    Promise.all(
      fabrics
        .filter((f) => f.imageUrl && !hues.has(f.id))
        .map((f) =>
          services.average(f.imageUrl).then(
            ([r, g, b]) => void hues.set(f.id, fabricHue(r, g, b)),
            () => {},
          ),
        ),
    );

  return {
    get state() {
      return state;
    },
    setTab: (tab) => set({ tab }),
    async selectFabric(id, fabrics) {
      const chosen = fabrics.find((f) => f.id === id);
      if (!chosen) return;
      const run = ++newest.fabric;
      const current = () => run === newest.fabric;
      set({ selectedId: id, analyzing: true, relations: [], fabricGroups: [] });
      try {
        const [r, g, b] = await services.average(chosen.imageUrl);
        // The selection's own average is its cache entry; no need to load its photo twice.
        if (!hues.has(id)) hues.set(id, fabricHue(r, g, b));
        const relations = relationshipColors(r, g, b);
        if (current()) set({ relations });
        await fillCache(fabrics);
        const groups = relations.slice(1).map((c) => matchGroup(c, fabrics, hues, FABRIC_TOLERANCE));
        if (current()) set({ fabricGroups: groups });
      } catch (error) {
        services.log('Color analysis failed:', error);
      } finally {
        if (current()) set({ analyzing: false });
      }
    },
    async choosePhoto(file, fabrics) {
      const run = ++newest.photo;
      const current = () => run === newest.photo;
      set({ extracting: true, photoPalette: [], photoGroups: [], photoError: null });
      try {
        const palette = extractPalette(await services.photoPixels(file));
        if (current()) set({ photoPalette: palette });
        await fillCache(fabrics);
        const groups = palette.map((c) => matchGroup(c, fabrics, hues, PHOTO_TOLERANCE));
        if (current()) set({ photoGroups: groups });
      } catch (error) {
        services.log('Photo analysis failed:', error);
        if (current()) set({ photoError: PHOTO_UNREADABLE });
      } finally {
        if (current()) set({ extracting: false });
      }
    },
  };
}
