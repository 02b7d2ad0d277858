// The "Blocks" panel: the design's own blocks and the catalogue by category and search, cards to
// choose or drag onto the wall, the whole-wall actions, the seasonal blocks and the Wild Card.
// It owns no design data: every change leaves through the callbacks the root maps onto the store.
import { useMemo, useRef, useState } from 'react';
import type { BlockPattern, BlockTemplate, FlipAxis } from '../../model';
import { ask } from '../../ui';
import {
  BLOCK_CATEGORIES,
  type BlockCategoryTab,
  type CardKind,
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
        latest.current.onSelectTemplate?.(t.id);
      },
    };
  }, []);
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

  const remove = async (t: BlockTemplate) => {
    if (onDeleteCustomTemplate && (await ask(deleteQuestion(t.name)))) onDeleteCustomTemplate(t.id);
  };
  const keep = props.onSaveCustomTemplate
    ? (t: BlockTemplate) => {
        props.onSaveCustomTemplate?.(t);
        props.onSelectTemplate?.(t.id);
      }
    : undefined;

  return (
    <div className="block-picker">
      <div className="panel-header">
        <h3>Blocks</h3>
        <span className="count-badge">{lists.matches.length}</span>
      </div>
      <div className="category-tabs" role="tablist">
        {BLOCK_CATEGORIES.map((c) => (
          <button
            key={c.id}
            type="button"
            role="tab"
            aria-selected={c.id === tab}
            className={c.id === tab ? 'category-tab active' : 'category-tab'}
            onClick={() => {
              setTab(c.id);
              setExpanded(false);
            }}
          >
            {c.label} <span className="tab-count">{counts[c.id]}</span>
          </button>
        ))}
      </div>
      {lists.showMyBlocks && (
        <div className="my-blocks-section">
          <div className="my-blocks-label">
            My Blocks <span className="count-badge">{lists.myBlocksCount}</span>
          </div>
          <div className="block-grid">
            {lists.myBlocks.map((t) => (
              <BlockCard
                key={t.id}
                template={t}
                kind="custom"
                selected={t.id === selectedTemplateId}
                events={events}
                actions={
                  (onShareBlock || onDeleteCustomTemplate) && (
                    <div className="custom-block-actions">
                      {onShareBlock && (
                        <button
                          type="button"
                          className="custom-block-btn"
                          title="Share this block with the community"
                          onClick={() => onShareBlock(t)}
                        >
                          Share
                        </button>
                      )}
                      {onDeleteCustomTemplate && (
                        <button
                          type="button"
                          className="custom-block-btn custom-block-btn-delete"
                          title="Remove this block from your library"
                          aria-label={`Remove ${t.name} from your library`}
                          onClick={() => void remove(t)}
                        >
                          ×
                        </button>
                      )}
                    </div>
                  )
                }
              />
            ))}
          </div>
        </div>
      )}
      <div className="block-grid">
        {lists.grid.map((t) => (
          <BlockCard key={t.id} template={t} kind="catalogue" selected={t.id === selectedTemplateId} events={events} />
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
