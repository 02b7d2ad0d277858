// The community gallery's window: newest blocks and designs, filtered by category or typed tag,
// with the publish forms for the signed-in user and the import questions on the cards.
import { useEffect, useState } from 'react';
import { DialogFrame } from '../../ui';
import { COMMUNITY_CATEGORIES, tagsFromText } from '../community-records';
import type { CommunityPanelProps } from '../tool-props';
import { useCommunity } from '../use-community';
import { BlockCard, DesignCard } from './CommunityCards';
import { PublishForm, type PublishDraft } from './PublishForm';
import { searchTag } from './panel-rules';
import '../community.css';

type Tab = 'blocks' | 'designs';
const EMPTY_DRAFT: PublishDraft = { description: '', tags: '', name: '', blockId: null };

export function CommunityPanel(props: CommunityPanelProps) {
  const { user } = props;
  const community = useCommunity(user);
  const [tab, setTab] = useState<Tab>('blocks');
  const [searchText, setSearchText] = useState('');
  const [category, setCategory] = useState('');
  const [formOpen, setFormOpen] = useState(false);
  const [draft, setDraft] = useState<PublishDraft>(EMPTY_DRAFT);
  const [publishing, setPublishing] = useState(false);
  const [publishFailed, setPublishFailed] = useState(false);
  const [mine, setMine] = useState(false);
  const [askingId, setAskingId] = useState<string | null>(null);
  const uid = user?.uid ?? null;
  const search = tab === 'blocks' ? community.searchBlocks : community.searchDesigns;

  // biome-ignore lint/correctness/useExhaustiveDependencies: the first page is read on opening and on each change of tab or "My Shares" only
  useEffect(() => {
    if (mine && uid) void community.searchMine(tab);
    else void search();
  }, [tab, mine]);

  const searchWith = (tag: string) => {
    setCategory(tag);
    setSearchText('');
    void search(tag || undefined);
  };

  const share = () => {
    if (!user) {
      props.onClose();
      props.onSignInPrompt();
      return;
    }
    setPublishFailed(false);
    setFormOpen(true);
  };

  const publish = async () => {
    if (!user) return;
    const tags = tagsFromText(draft.tags, category);
    // The form keeps what was typed across tabs, so the tab decides what is published.
    const chosen = tab === 'blocks' ? props.customTemplates.find((t) => t.id === draft.blockId) : undefined;
    if (tab === 'blocks' && !chosen) return;
    setPublishing(true);
    const id = chosen
      ? await community.publishBlock(chosen, draft.description, tags)
      : await community.publishDesign(
          draft.name || 'Untitled Design',
          draft.description,
          props.wall,
          props.fabricCount,
          tags,
        );
    setPublishing(false);
    if (!id) {
      setPublishFailed(true);
      return;
    }
    setFormOpen(false);
    setDraft(EMPTY_DRAFT);
    void search();
  };

  const kind = tab === 'blocks' ? 'Block' : 'Design';
  const blocks = mine ? community.blocks.filter((b) => b.authorUid === uid) : community.blocks;
  const designs = mine ? community.designs.filter((d) => d.authorUid === uid) : community.designs;
  const shown = tab === 'blocks' ? blocks : designs;
  const hasMore = tab === 'blocks' ? community.hasMoreBlocks : community.hasMoreDesigns;
  const cardActions = { askingId, onAsk: setAskingId, ownUid: uid, onTag: searchWith };

  const heading = (
    <>
      <h2>Community</h2>
      <div className="community-main-tabs">
        {(['blocks', 'designs'] as const).map((t) => (
          <button
            key={t}
            type="button"
            className={`community-tab${tab === t ? ' active' : ''}`}
            onClick={() => setTab(t)}
          >
            {t === 'blocks' ? 'Blocks' : 'Designs'}
          </button>
        ))}
        {user && (
          <button type="button" className={`community-tab${mine ? ' active' : ''}`} onClick={() => setMine(!mine)}>
            My Shares
          </button>
        )}
      </div>
    </>
  );

  return (
    <DialogFrame
      title="Community"
      printable={false}
      className="community-modal"
      modal
      header={{ className: 'community-header', heading, closeClassName: 'close-btn' }}
      bodyClassName={null}
      onClose={props.onClose}
    >
      <div className="community-categories">
        {COMMUNITY_CATEGORIES.map((c) => (
          <button
            key={c.label}
            type="button"
            className={`community-cat-btn${category === c.value ? ' active' : ''}`}
            onClick={() => searchWith(c.value)}
          >
            {c.label}
          </button>
        ))}
      </div>
      <div className="community-search-bar">
        <input
          className="community-search-input"
          placeholder={`Search ${tab} by tag...`}
          value={searchText}
          onChange={(e) => setSearchText(e.target.value)}
          onKeyDown={(e) => e.key === 'Enter' && void search(searchTag(category, searchText))}
        />
        <button type="button" className="btn btn-sm" onClick={() => void search(searchTag(category, searchText))}>
          Search
        </button>
        <button type="button" className="btn btn-sm btn-primary community-share-btn" onClick={share}>
          Share {kind}
        </button>
      </div>
      {formOpen && (
        <PublishForm
          kind={tab === 'blocks' ? 'block' : 'design'}
          draft={draft}
          onDraft={(patch) => setDraft((d) => ({ ...d, ...patch }))}
          customTemplates={props.customTemplates}
          publishing={publishing}
          failed={publishFailed}
          failure={community.publishFailure}
          onPublish={publish}
          onCancel={() => setFormOpen(false)}
        />
      )}
      <div className="community-content-grid">
        {tab === 'blocks'
          ? blocks.map((b) => (
              <BlockCard
                key={b.id}
                record={b}
                {...cardActions}
                onImport={(r) => props.onImportBlock(r.template)}
                onRemove={community.deleteBlock}
              />
            ))
          : designs.map((d) => (
              <DesignCard
                key={d.id}
                record={d}
                {...cardActions}
                onImport={(r) => props.onImportDesign(r.wall)}
                onRemove={community.deleteDesign}
              />
            ))}
      </div>
      {!community.loading && shown.length === 0 && <p className="empty-hint">{emptyText(tab, mine)}</p>}
      {community.loading && blocks.length === 0 && designs.length === 0 && <p className="empty-hint">Loading...</p>}
      {shown.length > 0 && hasMore && !mine && (
        <button
          type="button"
          className="btn community-load-more"
          disabled={community.loading}
          onClick={() => void search(undefined, true)}
        >
          {community.loading ? 'Loading...' : 'Load More'}
        </button>
      )}
    </DialogFrame>
  );
}

function emptyText(tab: Tab, mine: boolean): string {
  if (mine) return tab === 'blocks' ? "You haven't shared any blocks yet." : "You haven't shared any designs yet.";
  return tab === 'blocks'
    ? 'No blocks found. Try a different search or share yours!'
    : 'No designs found. Share your quilt layout!';
}

export default CommunityPanel;
