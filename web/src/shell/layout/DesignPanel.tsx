import type { ReactNode } from 'react';
import type { SidebarTab } from '../modes';
import { canOpen } from '../dialogs';
import type { StudioTab } from '../../blocks';
import { offer, TabStrip, type TabStripItem } from '../../ui';

interface DesignPanelProps {
  /**
   * False in the other modes: the panel then keeps only the block picker, hidden, so that coming
   * back to Design shows the picker's cards again instead of building them all afresh.
   */
  shown: boolean;
  sidebarTab: SidebarTab;
  onTabChange: (tab: SidebarTab) => void;
  search: string;
  onSearch: (text: string) => void;
  /**
   * The selected-block bar (null without a selected block): under the tabs in the panel's sticky
   * top, so it stays in sight however far the panel is scrolled, in either tab.
   */
  contextBar: ReactNode;
  /** Blocks tab: the picker's place. */
  blockPicker: ReactNode;
  /** Each absent while its tool is not part of this build; its buttons are then disabled. */
  onOpenStudio?: (tab: StudioTab) => void;
  onOpenMosaic?: () => void;
  /** Fabrics tab: the fabric tools area, the fabric library's place and the scrappy controls. */
  fabricTools: ReactNode;
  fabricLibrary: ReactNode;
  scrappyControls: ReactNode;
  /** Desktop host, signed out: the line offering cloud sync under the fabric list. */
  offerSignIn: boolean;
  onSignIn?: () => void;
}

const TABS: readonly (TabStripItem<SidebarTab> & { placeholder: string })[] = [
  { id: 'blocks', label: 'Blocks', title: 'Browse and place quilt block patterns', placeholder: 'Search blocks...' },
  { id: 'fabrics', label: 'Fabrics', title: 'Manage your fabric library', placeholder: 'Search fabrics...' },
];

export function DesignPanel(props: DesignPanelProps) {
  const { shown } = props;
  const current = TABS.find((t) => t.id === props.sidebarTab) ?? TABS[0];
  // Hidden, the body holds the picker alone (no other control of the panel is in the page), and
  // `hidden` keeps it out of the accessibility tree and the tab order. The picker stays at the same
  // place of the tree either way, so React keeps its cards.
  return (
    <>
      {shown && (
        <div className="left-panel-top">
          <div className="unified-search">
            <input
              type="search"
              className="search-input"
              value={props.search}
              placeholder={current.placeholder}
              aria-label={current.placeholder}
              onChange={(e) => props.onSearch(e.target.value)}
            />
            <TabStrip
              className="search-toggle"
              tabClassName="search-toggle-btn"
              tabs={TABS}
              current={props.sidebarTab}
              onChange={props.onTabChange}
            />
          </div>
          {props.contextBar}
        </div>
      )}
      <div className="left-panel-body" hidden={!shown}>
        {props.sidebarTab === 'blocks' ? <BlocksTab {...props} /> : shown && <FabricsTab {...props} />}
      </div>
    </>
  );
}

function BlocksTab(props: DesignPanelProps) {
  const { onOpenStudio } = props;
  // The trace tab needs the pattern tracer, which may not be in this build yet.
  const studio = (tab: StudioTab) =>
    onOpenStudio && (tab !== 'trace' || canOpen('patternTracer')) ? () => onOpenStudio(tab) : undefined;
  return (
    <>
      {props.blockPicker}
      {props.shown && (
        <div className="block-tab-tools">
          <button
            type="button"
            className="btn btn-trace-pattern"
            {...offer(studio('design'), 'Open Block Studio — draw your own custom block with symmetry tools')}
          >
            + Design Your Own Block
          </button>
          <button
            type="button"
            className="btn btn-trace-pattern"
            {...offer(studio('trace'), 'Open Block Studio — upload a block diagram and trace or auto-detect regions')}
          >
            + Trace From Image
          </button>
          <button
            type="button"
            className="btn btn-trace-pattern"
            {...offer(props.onOpenMosaic, 'Convert a photo into a quilt mosaic pattern using color quantization')}
          >
            Photo Mosaic
          </button>
        </div>
      )}
    </>
  );
}

function FabricsTab(props: DesignPanelProps) {
  return (
    <>
      {props.fabricTools}
      {props.fabricLibrary}
      {props.scrappyControls}
      {props.offerSignIn && (
        <p className="panel-signin-line">
          <button type="button" className="link-button" {...offer(props.onSignIn)}>
            Sign in
          </button>{' '}
          to sync projects to the cloud
        </p>
      )}
    </>
  );
}
