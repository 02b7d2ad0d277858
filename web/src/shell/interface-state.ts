// The root's interface state: one plain record, changed only by the named actions below. Nothing
// of it is stored; it lives as long as the page. The rules that tie one field to another (a new
// tab empties the search, leaving scrappy mode drops the marks) live here, not in the components.
import { useMemo, useReducer } from 'react';
import type { StudioTab } from '../blocks';
import type { AppMode, SidebarTab } from './modes';

export interface WallBox {
  width: number;
  height: number;
}

export interface InterfaceState {
  activeMode: AppMode;
  sidebarTab: SidebarTab;
  /** The left panel's one search text, for the block picker or the fabrics. */
  search: string;
  /** Whether the left panel shows; only the narrow drawer reads it. */
  panelOpen: boolean;
  /** The template chosen for placement. */
  selectedTemplateId: string | null;
  scrappyMode: boolean;
  /** Fabrics marked for scrappy fill, in the order marked. */
  scrappyFabricIds: readonly string[];
  /** The measured size of the wall with its appliqué layer. */
  wallBox: WallBox;
  coachOn: boolean;
  /** Coach tips dismissed or acted on; switching the coach on or off brings them all back. */
  dismissedTipIds: ReadonlySet<string>;
  /** The tab the block studio opens on. */
  studioTab: StudioTab;
  /** The name of the quilt-size preset last chosen, which the "Quilt Size" select keeps showing. */
  sizePreset: string;
}

export const INITIAL_INTERFACE: InterfaceState = {
  activeMode: 'design',
  sidebarTab: 'blocks',
  search: '',
  panelOpen: true,
  selectedTemplateId: null,
  scrappyMode: false,
  scrappyFabricIds: [],
  wallBox: { width: 0, height: 0 },
  coachOn: false,
  dismissedTipIds: new Set(),
  studioTab: 'design',
  sizePreset: '',
};

export type InterfaceAction =
  | { type: 'setMode'; mode: AppMode }
  | { type: 'setSidebarTab'; tab: SidebarTab }
  | { type: 'setSearch'; text: string }
  | { type: 'togglePanel' }
  | { type: 'chooseTemplate'; id: string | null }
  | { type: 'toggleScrappy' }
  | { type: 'toggleScrappyFabric'; id: string }
  | { type: 'setWallBox'; box: WallBox }
  | { type: 'toggleCoach' }
  | { type: 'dismissTip'; id: string }
  | { type: 'setStudioTab'; tab: StudioTab }
  | { type: 'chooseSizePreset'; name: string };

export function interfaceReducer(state: InterfaceState, action: InterfaceAction): InterfaceState {
  switch (action.type) {
    case 'setMode':
      return { ...state, activeMode: action.mode };
    case 'setSidebarTab':
      if (action.tab === state.sidebarTab) return state;
      return { ...state, sidebarTab: action.tab, search: '' };
    case 'setSearch':
      return { ...state, search: action.text };
    case 'togglePanel':
      return { ...state, panelOpen: !state.panelOpen };
    case 'chooseTemplate':
      return { ...state, selectedTemplateId: action.id };
    case 'toggleScrappy':
      // The marks survive leaving the Fabrics tab; only leaving scrappy mode drops them.
      return state.scrappyMode
        ? { ...state, scrappyMode: false, scrappyFabricIds: [] }
        : { ...state, scrappyMode: true };
    case 'toggleScrappyFabric':
      return state.scrappyFabricIds.includes(action.id)
        ? { ...state, scrappyFabricIds: state.scrappyFabricIds.filter((id) => id !== action.id) }
        : { ...state, scrappyFabricIds: [...state.scrappyFabricIds, action.id] };
    case 'setWallBox':
      return { ...state, wallBox: action.box };
    case 'toggleCoach':
      return { ...state, coachOn: !state.coachOn, dismissedTipIds: new Set() };
    case 'dismissTip':
      return { ...state, dismissedTipIds: new Set([...state.dismissedTipIds, action.id]) };
    case 'setStudioTab':
      return { ...state, studioTab: action.tab };
    case 'chooseSizePreset':
      return { ...state, sizePreset: action.name };
  }
}

/** The action creators the components are handed; each is stable for the page's life. */
export interface InterfaceActions {
  setMode(mode: AppMode): void;
  setSidebarTab(tab: SidebarTab): void;
  setSearch(text: string): void;
  togglePanel(): void;
  chooseTemplate(id: string | null): void;
  toggleScrappy(): void;
  /** Marks a fabric for scrappy filling, or unmarks it. */
  toggleScrappyFabric(id: string): void;
  setWallBox(box: WallBox): void;
  toggleCoach(): void;
  dismissTip(id: string): void;
  setStudioTab(tab: StudioTab): void;
  chooseSizePreset(name: string): void;
}

function actionsFor(dispatch: (action: InterfaceAction) => void): InterfaceActions {
  return {
    setMode: (mode) => dispatch({ type: 'setMode', mode }),
    setSidebarTab: (tab) => dispatch({ type: 'setSidebarTab', tab }),
    setSearch: (text) => dispatch({ type: 'setSearch', text }),
    togglePanel: () => dispatch({ type: 'togglePanel' }),
    chooseTemplate: (id) => dispatch({ type: 'chooseTemplate', id }),
    toggleScrappy: () => dispatch({ type: 'toggleScrappy' }),
    toggleScrappyFabric: (id) => dispatch({ type: 'toggleScrappyFabric', id }),
    setWallBox: (box) => dispatch({ type: 'setWallBox', box }),
    toggleCoach: () => dispatch({ type: 'toggleCoach' }),
    dismissTip: (id) => dispatch({ type: 'dismissTip', id }),
    setStudioTab: (tab) => dispatch({ type: 'setStudioTab', tab }),
    chooseSizePreset: (name) => dispatch({ type: 'chooseSizePreset', name }),
  };
}

export function useInterfaceState(): [InterfaceState, InterfaceActions] {
  const [state, dispatch] = useReducer(interfaceReducer, INITIAL_INTERFACE);
  const actions = useMemo(() => actionsFor(dispatch), []);
  return [state, actions];
}
