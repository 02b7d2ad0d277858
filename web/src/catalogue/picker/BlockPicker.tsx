// The "Blocks" panel: the design's own blocks and the catalogue by category and search, cards to
// choose or drag onto the wall, the whole-wall actions, the seasonal blocks and the Wild Card.
// It owns no design data: every change leaves through the callbacks the root maps onto the store.
import { startTransition, useEffect, useMemo, useRef, useState } from 'react';
import type { BlockPattern, BlockTemplate, FlipAxis } from '../../model';
import { ask, TabStrip } from '../../ui';
import {
  BLOCK_CATEGORIES,
  type BlockCategoryTab,
  type CardKind,
  catalogueOnly,
  deleteQuestion,
  pickerLists,
  tabCounts,
} from '../picker-lists';
import type { RandomSource } from '../wild-card';
import { BlockCard, type CardEvents } from './BlockCard';
import { SeasonalSection, WildCardSection } from './ExtraSections';
import { ArrangePanel, FillActions } from './PickerActions';
import './picker.css';

export interface BlockPickerProps {
  selectedTemplateId: string | null;
  onSelectTemplate?: (id: string | null) => void;
  onFillAll?: (templateId: string) => void;
  onAlternateFill?: (templateA: string, templateB: string) => void;
  onRotateAlternate?: (pattern: BlockPattern, degrees: number) => void;
  onFlipAlternate?: (axis: FlipAxis, pattern: BlockPattern) => void;
  search: string;
  customTemplates?: readonly BlockTemplate[];
  onSaveCustomTemplate?: (template: BlockTemplate) => void;
  onShareBlock?: (template: BlockTemplate) => void;
  onDeleteCustomTemplate?: (id: string) => void;
  /** The Wild Card's random numbers; tests feed their own. */
  random?: RandomSource;
}

const NO_TEMPLATES: readonly BlockTemplate[] = [];

/** Card handlers that never change, reading the latest props, so memoised cards stay put. */
function useCardEvents(props: BlockPickerProps): CardEvents {
  const latest = useRef(props);
  latest.current = props;
  return useMemo<CardEvents>(() => {
    const adopt = (t: BlockTemplate, kind: CardKind) => {
      if (kind === 'seasonal' || kind === 'wildcard') latest.current.onSaveCustomTemplate?.(t);
    };
    return {
      pick(t, kind) {
        const p = latest.current;
        if (t.id === p.selectedTemplateId) {
          p.onSelectTemplate?.(null);
          return;
        }
        adopt(t, kind);
        p.onSelectTemplate?.(t.id);
      },
      dragStart(t, kind) {
        adopt(t, kind);
        // Choosing redraws every empty cell of the wall; as a transition React does that in
        // slices between the frames of the drag instead of in one long task at its start.
        startTransition(() => latest.current.onSelectTemplate?.(t.id));
      },
      keep(t) {
        latest.current.onSaveCustomTemplate?.(t);
        latest.current.onSelectTemplate?.(t.id);
      },
      share(t) {
        latest.current.onShareBlock?.(t);
      },
      async remove(t) {
        const p = latest.current;
        if (p.onDeleteCustomTemplate && (await ask(deleteQuestion(t.name))))
          latest.current.onDeleteCustomTemplate?.(t.id);
      },
    };
  }, []);
}

/**
 * False until shortly after the panel first shows. Then every catalogue card is in the page, the
 * ones a search or the collapsed list leaves out merely hidden, so typing only shows and hides
 * cards instead of drawing them afresh; the first view stays light.
 */
function useWarmCards(): boolean {
  const [warm, setWarm] = useState(false);
  useEffect(() => {
    const timer = setTimeout(() => startTransition(() => setWarm(true)), 0);
    return () => clearTimeout(timer);
  }, []);
  return warm;
}

export function BlockPicker(props: BlockPickerProps) {
  const { selectedTemplateId, search, onShareBlock, onDeleteCustomTemplate } = props;
  const customTemplates = props.customTemplates ?? NO_TEMPLATES;
  const [tab, setTab] = useState<BlockCategoryTab>('all');
  const [expanded, setExpanded] = useState(false);
  const [blockA, setBlockA] = useState<string | null>(null);
  const events = useCardEvents(props);
  const lists = useMemo(
    () => pickerLists({ customTemplates, tab, search, expanded }),
    [customTemplates, tab, search, expanded],
  );
  const counts = useMemo(() => tabCounts(customTemplates), [customTemplates]);
  const catalogueCards = useMemo(() => catalogueOnly(customTemplates), [customTemplates]);
  const gridShown = useMemo(() => new Set(lists.grid.map((t) => t.id)), [lists.grid]);
  const myShown = useMemo(() => new Set(lists.myBlocks.map((t) => t.id)), [lists.myBlocks]);
  const warm = useWarmCards();

  const canKeep = !!props.onSaveCustomTemplate;
  const keep = useMemo(() => (canKeep ? events.keep : undefined), [canKeep, events]);

  return (
    <div className="block-picker">
      <div className="panel-header">
        <h3>Blocks</h3>
        <span className="count-badge">{lists.matches.length}</span>
      </div>
      <TabStrip
        className="category-tabs"
        tabClassName="category-tab"
        tabs={BLOCK_CATEGORIES.map((c) => ({ ...c, extra: <span className="tab-count"> {counts[c.id]}</span> }))}
        current={tab}
        onChange={(id) => {
          setTab(id);
          setExpanded(false);
        }}
      />
      {lists.showMyBlocks && (
        <div className="my-blocks-section">
          <div className="my-blocks-label">
            My Blocks <span className="count-badge">{lists.myBlocksCount}</span>
          </div>
          <div className="block-grid">
            {customTemplates.map((t) => (
              <BlockCard
                key={t.id}
                template={t}
                kind="custom"
                selected={t.id === selectedTemplateId}
                events={events}
                hidden={!myShown.has(t.id)}
                canShare={!!onShareBlock}
                canRemove={!!onDeleteCustomTemplate}
              />
            ))}
          </div>
        </div>
      )}
      <div className="block-grid">
        {(warm ? catalogueCards : lists.grid).map((t) => (
          <BlockCard
            key={t.id}
            template={t}
            kind="catalogue"
            selected={t.id === selectedTemplateId}
            events={events}
            hidden={!gridShown.has(t.id)}
          />
        ))}
      </div>
      {lists.matches.length === 0 && <p className="empty-hint">No blocks match your search.</p>}
      {selectedTemplateId && props.onFillAll && (
        <FillActions
          chosen={selectedTemplateId}
          blockA={blockA}
          setBlockA={setBlockA}
          onFillAll={props.onFillAll}
          onAlternateFill={props.onAlternateFill}
        />
      )}
      <ArrangePanel onRotateAlternate={props.onRotateAlternate} onFlipAlternate={props.onFlipAlternate} />
      {lists.showExpand && (
        <button
          type="button"
          className={expanded ? 'btn expand-blocks-btn expand-blocks-btn-sticky' : 'btn expand-blocks-btn'}
          onClick={() => setExpanded(!expanded)}
        >
          {expanded ? 'Show Less' : `Show All ${lists.matches.length} Blocks`}
        </button>
      )}
      <SeasonalSection selectedTemplateId={selectedTemplateId} events={events} />
      <WildCardSection selectedTemplateId={selectedTemplateId} events={events} onKeep={keep} random={props.random} />
    </div>
  );
}
