// The block studio: one window over the page gathering the block-making tools under seven tabs.
// Every tool that makes a block hands it back through the studio's one `onSave`; the studio keeps
// nothing of the design. Tabs whose tools are not in this build yet are shown disabled.
import { useMemo, useState } from 'react';
import { BLOCK_TEMPLATES } from '../../catalogue';
import { ask, DialogFrame, NOT_AVAILABLE_YET } from '../../ui';
import { UnitShapeBuilder } from '../builder/UnitShapeBuilder';
import { ColorStudioTab } from '../color/ColorStudioTab';
import { BlockDesignerView } from '../designer/BlockDesignerView';
import { PrintTemplatesTab } from '../sheets/PrintTemplatesTab';
import { TilingTab } from '../tiles/TilingTab';
import type { BlockStudioProps, StudioTab } from '../tool-props';
import '../designer/designer.css';
import './studio.css';

// The studio's module also carries the colour workshop and the paper-piecing tool, which the
// shell shows in windows of its own.
export { ColorStudioTab };
export { PaperPiecingTab } from '../sheets/PaperPiecingTab';

export const STUDIO_TABS: readonly { key: StudioTab; label: string; title: string }[] = [
  { key: 'design', label: 'Design', title: 'Draw lines to create custom quilt blocks' },
  { key: 'builder', label: 'Builder', title: 'Compose blocks from sub-units on a 3×3 grid' },
  {
    key: 'color',
    label: 'Color Workshop',
    title: 'Pick color palettes and paint block regions with harmonious colors',
  },
  { key: 'match', label: 'Block Match', title: 'Upload a photo to find matching block patterns' },
  { key: 'trace', label: 'Block Trace', title: 'Trace lines over a photo to create a block' },
  { key: 'tiling', label: 'Tiling', title: 'Generate tessellating shapes like hexagons and clamshells' },
  { key: 'print', label: 'Print Templates', title: 'Print actual-size template pieces with seam allowances' },
];

/** The tabs whose tools this build has; the photo tabs come with the shell's tracer. */
const BUILT: ReadonlySet<StudioTab> = new Set<StudioTab>(['design', 'builder', 'color', 'tiling', 'print']);
const PHOTO_TABS = ['match', 'trace'] as const;
const CLOSE_QUESTION = 'Close the Block Studio? Your drawing has not been saved.';

type WorkReports = Readonly<Record<StudioTab, (holds: boolean) => void>>;

/** What each tab last said of its unsaved work, through one stable callback per tab. */
function useTabWork(): { report: WorkReports; holds(): boolean } {
  return useState(() => {
    const held = new Set<StudioTab>();
    const report = Object.fromEntries(
      STUDIO_TABS.map(({ key }) => [
        key,
        (holds: boolean) => {
          if (holds) held.add(key);
          else held.delete(key);
        },
      ]),
    ) as WorkReports;
    return { report, holds: () => held.size > 0 };
  })[0];
}

/** The studio's tabs, in its header row beside the heading; a tab whose tool is not built is disabled. */
function StudioTabStrip(props: {
  tab: StudioTab;
  built: (key: StudioTab) => boolean;
  onShow: (key: StudioTab) => void;
}) {
  return (
    <div className="block-studio-tabs" role="tablist">
      {STUDIO_TABS.map((t) => {
        const ready = props.built(t.key);
        return (
          <button
            key={t.key}
            type="button"
            role="tab"
            aria-selected={t.key === props.tab}
            className={t.key === props.tab ? 'studio-tab active' : 'studio-tab'}
            title={ready ? t.title : NOT_AVAILABLE_YET}
            disabled={!ready}
            onClick={() => props.onShow(t.key)}
          >
            {t.label}
          </button>
        );
      })}
    </div>
  );
}

export function BlockStudio({
  onSave,
  onClose,
  initialTab = 'design',
  customTemplates,
  renderPhotoTab,
}: BlockStudioProps) {
  const own = useMemo(() => customTemplates ?? [], [customTemplates]);
  const colorTemplates = useMemo(() => [...BLOCK_TEMPLATES, ...own], [own]);
  const built = (key: StudioTab) =>
    BUILT.has(key) || (renderPhotoTab !== undefined && (key === 'match' || key === 'trace'));
  const [tab, setTab] = useState<StudioTab>(built(initialTab) ? initialTab : 'design');
  // A tab once opened stays mounted, hidden while another is shown, so changing tabs loses nothing.
  const [opened, setOpened] = useState<ReadonlySet<StudioTab>>(() => new Set([tab]));
  const show = (key: StudioTab) => {
    setTab(key);
    setOpened((o) => (o.has(key) ? o : new Set([...o, key])));
  };
  const save = (template: Parameters<BlockStudioProps['onSave']>[0]) => onSave(template);
  const work = useTabWork();
  // Every way out (×, beside the window, the designer's Cancel) asks first while any tab,
  // shown or hidden, holds work not yet saved. A save closes without asking.
  const close = async () => {
    if (!work.holds() || (await ask(CLOSE_QUESTION))) onClose();
  };
  const heading = (
    <>
      <h2>Block Studio</h2>
      <StudioTabStrip tab={tab} built={built} onShow={show} />
    </>
  );
  return (
    <DialogFrame
      title="Block Studio"
      layer="window"
      overlayClassName="block-studio-overlay"
      className="block-studio-modal"
      header={{ className: 'block-studio-header', heading }}
      bodyClassName="block-studio-content"
      onClose={() => void close()}
    >
      {opened.has('design') && (
        <div hidden={tab !== 'design'}>
          <BlockDesignerView embedded onSave={save} onClose={() => void close()} onWork={work.report.design} />
        </div>
      )}
      {opened.has('builder') && (
        <div hidden={tab !== 'builder'}>
          <UnitShapeBuilder embedded onSave={save} onClose={() => void close()} onWork={work.report.builder} />
        </div>
      )}
      {opened.has('color') && (
        <div hidden={tab !== 'color'}>
          <ColorStudioTab templates={colorTemplates} onSave={save} onWork={work.report.color} />
        </div>
      )}
      {PHOTO_TABS.map(
        (mode) =>
          opened.has(mode) &&
          renderPhotoTab && (
            <div key={mode} hidden={tab !== mode}>
              {renderPhotoTab(mode, onSave, work.report[mode])}
            </div>
          ),
      )}
      {opened.has('tiling') && (
        <div hidden={tab !== 'tiling'}>
          <TilingTab onSave={save} />
        </div>
      )}
      {opened.has('print') && (
        <div hidden={tab !== 'print'}>
          <PrintTemplatesTab customTemplates={own} />
        </div>
      )}
    </DialogFrame>
  );
}
