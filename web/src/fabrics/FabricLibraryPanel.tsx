// The Fabrics side panel: the design's fabrics as swatches, filtered by colour group and by the
// side panel's search, and the fabrics of earlier designs ("Previously Used") ready to add.
// Every change of the design goes back through the callbacks; the panel keeps only its filter,
// its rename field and the library list.
import { useCallback, useEffect, useRef, useState } from 'react';
import type { Fabric, FabricPatch } from '../model';
import { listGlobalFabrics } from '../model';
import type { ColorFilter } from './color-groups';
import { FabricPicture, FabricSwatch } from './FabricSwatch';
import { filterButtons, offeredFabrics, visibleFabrics } from './library-filter';
import './fabrics.css';

export interface FabricLibraryPanelProps {
  fabrics: Fabric[];
  selectedFabricId: string | null;
  onSelectFabric: (id: string | null) => void;
  onRemoveFabric: (id: string) => void;
  onUpdateFabric: (id: string, patch: FabricPatch) => void;
  onImportFabric?: (fabric: Fabric) => void;
  search: string;
  scrappyMode: boolean;
  scrappyFabricIds?: readonly string[];
  onToggleScrappy?: (id: string) => void;
  /** Where the library is read from; the device's global fabric library unless a test says otherwise. */
  listLibrary?: () => Promise<Fabric[]>;
}

/** The device library, read when the panel first shows and whenever the fabric count changes. */
function usePreviouslyUsed(count: number, list: () => Promise<Fabric[]>): Fabric[] {
  const [library, setLibrary] = useState<Fabric[]>([]);
  // biome-ignore lint/correctness/useExhaustiveDependencies: the count is the trigger, not an input.
  useEffect(() => {
    let live = true;
    list().then(
      (found) => live && setLibrary(found),
      () => {},
    );
    return () => {
      live = false;
    };
  }, [count, list]);
  return library;
}

function ColorFilterRow(props: { fabrics: Fabric[]; filter: ColorFilter; onFilter: (f: ColorFilter) => void }) {
  return (
    <div className="color-filter-row">
      {filterButtons(props.fabrics).map(({ group, count }) => (
        <button
          type="button"
          key={group.id}
          className={group.id === props.filter ? 'color-filter-btn active' : 'color-filter-btn'}
          title={`${group.label} (${count})`}
          aria-pressed={group.id === props.filter}
          onClick={() => props.onFilter(group.id)}
        >
          {group.swatch ? (
            <span className="color-dot" style={{ background: group.swatch }} role="img" aria-label={group.label} />
          ) : (
            <span className="color-dot-all">All</span>
          )}
          <span className="color-filter-count">{count}</span>
        </button>
      ))}
    </div>
  );
}

function PreviouslyUsed({ fabrics, onImport }: { fabrics: Fabric[]; onImport: (f: Fabric) => void }) {
  if (fabrics.length === 0) return null;
  return (
    <div className="previously-used-fabrics">
      <h4>Previously Used</h4>
      <div className="fabric-grid">
        {fabrics.map((f) => (
          <button
            type="button"
            key={f.id}
            className="fabric-swatch previously-used-swatch"
            title={`${f.name} — click to add to current project`}
            onClick={() => onImport(f)}
          >
            <FabricPicture fabric={f} />
            <span className="previously-used-badge" aria-hidden="true">
              +
            </span>
            <span className="fabric-name">{f.name}</span>
          </button>
        ))}
      </div>
    </div>
  );
}

export function FabricLibraryPanel(props: FabricLibraryPanelProps) {
  const { fabrics, scrappyMode, onImportFabric } = props;
  const [filter, setFilter] = useState<ColorFilter>('all');
  const library = usePreviouslyUsed(fabrics.length, props.listLibrary ?? listGlobalFabrics);
  const marked = new Set(props.scrappyFabricIds ?? []);
  const shown = visibleFabrics(fabrics, filter, props.search);

  // One set of swatch handlers for the panel's life, reading the latest props, so that a swatch
  // renders again only when its own fabric or marks change (a design may hold forty photos).
  const latest = useRef(props);
  latest.current = props;
  const clickSwatch = useCallback((id: string) => {
    const p = latest.current;
    if (p.scrappyMode && p.onToggleScrappy) p.onToggleScrappy(id);
    else p.onSelectFabric(p.selectedFabricId === id ? null : id);
  }, []);
  const updateSwatch = useCallback((id: string, patch: FabricPatch) => latest.current.onUpdateFabric(id, patch), []);
  const removeSwatch = useCallback((id: string) => latest.current.onRemoveFabric(id), []);

  return (
    <div className="fabric-library">
      <div className="panel-header">
        <h3>Fabrics</h3>
        <span className="count-badge">{fabrics.length}</span>
      </div>
      <ColorFilterRow fabrics={fabrics} filter={filter} onFilter={setFilter} />
      {fabrics.length === 0 && <p className="empty-hint">Upload photos of your fabrics to get started.</p>}
      <div className="fabric-grid">
        {shown.map((f) => (
          <FabricSwatch
            key={f.id}
            fabric={f}
            selected={props.selectedFabricId === f.id}
            scrappyMode={scrappyMode}
            marked={marked.has(f.id)}
            onClick={clickSwatch}
            onUpdate={updateSwatch}
            onRemove={removeSwatch}
          />
        ))}
      </div>
      {fabrics.length > 0 && shown.length === 0 && <p className="empty-hint">No fabrics match your filter.</p>}
      {onImportFabric && <PreviouslyUsed fabrics={offeredFabrics(library, fabrics)} onImport={onImportFabric} />}
    </div>
  );
}
