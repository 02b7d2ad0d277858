// The community gallery's state for the panel: the two loaded lists with their paging, and the
// publishing and removal of the user's own records. "Load More" continues the query that filled
// the list (a tag search pages through that tag; "My Shares" through the user's records).
import { useCallback, useMemo, useRef, useState } from 'react';
import type { BlockTemplate, Wall } from '../model';
import { loadGateway } from './gateway';
import {
  deleteCommunity,
  publishBlock as publishBlockRecord,
  publishDesign as publishDesignRecord,
  searchCommunity,
  type CommunityKind,
  type Search,
} from './community';
import type { AuthUser, Community, CommunityBlock, CommunityDesign } from './tool-props';

interface Paging {
  search: Search;
  cursor: unknown;
}

export function useCommunity(user: AuthUser | null): Community {
  const [blocks, setBlocks] = useState<CommunityBlock[]>([]);
  const [designs, setDesigns] = useState<CommunityDesign[]>([]);
  const [running, setRunning] = useState(0);
  const [hasMoreBlocks, setHasMoreBlocks] = useState(true);
  const [hasMoreDesigns, setHasMoreDesigns] = useState(true);
  const [publishFailure, setPublishFailure] = useState<string | null>(null);
  const paging = useRef<Record<CommunityKind, Paging>>({
    blocks: { search: {}, cursor: null },
    designs: { search: {}, cursor: null },
  });
  const userRef = useRef(user);
  userRef.current = user;

  const run = useCallback(async (kind: CommunityKind, search: Search, append: boolean) => {
    setRunning((n) => n + 1);
    try {
      const last = paging.current[kind];
      const after = append ? last.cursor : undefined;
      if (append && !after) return;
      const page = await searchCommunity(await loadGateway(), kind, { ...search, after });
      if (!page) return;
      paging.current[kind] = { search, cursor: page.cursor ?? (append ? last.cursor : null) };
      const setList = (kind === 'blocks' ? setBlocks : setDesigns) as (
        f: (old: (CommunityBlock | CommunityDesign)[]) => (CommunityBlock | CommunityDesign)[],
      ) => void;
      setList((old) => (append ? [...old, ...page.records] : page.records));
      (kind === 'blocks' ? setHasMoreBlocks : setHasMoreDesigns)(page.full);
    } catch (error) {
      console.error(`Failed to search community ${kind}:`, error);
    } finally {
      setRunning((n) => n - 1);
    }
  }, []);

  /** A new search takes the tag; "Load More" (append) continues the search that filled the list. */
  const searcher = useCallback(
    (kind: CommunityKind) =>
      (tag?: string, append = false) =>
        run(kind, append ? paging.current[kind].search : tag ? { tag } : {}, append),
    [run],
  );
  const searchBlocks = useMemo(() => searcher('blocks'), [searcher]);
  const searchDesigns = useMemo(() => searcher('designs'), [searcher]);
  const searchMine = useCallback(
    async (kind: CommunityKind) => {
      const uid = userRef.current?.uid;
      if (uid) await run(kind, { authorUid: uid }, false);
    },
    [run],
  );

  const publishBlock = useCallback(async (template: BlockTemplate, description: string, tags: string[]) => {
    const u = userRef.current;
    setPublishFailure(null);
    return u
      ? publishBlockRecord(await loadGateway(), u, template, description, tags, undefined, setPublishFailure)
      : null;
  }, []);

  const publishDesign = useCallback(
    async (name: string, description: string, wall: Wall, fabricCount: number, tags: string[]) => {
      const u = userRef.current;
      setPublishFailure(null);
      const design = { name, description, wall, fabricCount, tags };
      return u ? publishDesignRecord(await loadGateway(), u, design, undefined, setPublishFailure) : null;
    },
    [],
  );

  const remover = useCallback(
    (kind: CommunityKind) => async (id: string) => {
      if (!userRef.current) return;
      if (!(await deleteCommunity(await loadGateway(), kind, id))) return;
      if (kind === 'blocks') setBlocks((l) => l.filter((r) => r.id !== id));
      else setDesigns((l) => l.filter((r) => r.id !== id));
    },
    [],
  );
  const deleteBlock = useMemo(() => remover('blocks'), [remover]);
  const deleteDesign = useMemo(() => remover('designs'), [remover]);

  return useMemo(
    () => ({
      blocks,
      designs,
      loading: running > 0,
      hasMoreBlocks,
      hasMoreDesigns,
      searchBlocks,
      searchDesigns,
      searchMine,
      publishBlock,
      publishDesign,
      publishFailure,
      deleteBlock,
      deleteDesign,
    }),
    [
      blocks,
      designs,
      running,
      hasMoreBlocks,
      hasMoreDesigns,
      searchBlocks,
      searchDesigns,
      searchMine,
      publishBlock,
      publishDesign,
      publishFailure,
      deleteBlock,
      deleteDesign,
    ],
  );
}
