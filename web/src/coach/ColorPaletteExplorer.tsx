// The colour palette explorer: colour relationships of one fabric, or the main colours of an
// inspiration photo, with the design's fabrics that match each colour. It changes nothing in the
// design and keeps nothing once closed.
import { useMemo, useState } from 'react';
import { drawableImageAddress, type Fabric } from '../model';
import { DialogFrame } from '../ui';
import { matchCount, type PaletteColor, type PaletteMatchGroup } from './palette';
import { averageImageColor, photoFilePixels } from './palette-images';
import { createPaletteRuns, INITIAL_PALETTE, type PaletteServices, type PaletteState } from './palette-runs';
import './palette.css';

export interface ColorPaletteExplorerProps {
  fabrics: Fabric[];
  onClose: () => void;
  /** Tests: stand-ins for reading pictures. */
  services?: PaletteServices;
}

const DEFAULT_SERVICES: PaletteServices = {
  average: averageImageColor,
  photoPixels: photoFilePixels,
  log: (...args) => console.error(...args),
};

function Swatch({ color }: { color: PaletteColor }) {
  return (
    <div className="palette-swatch">
      <span className="palette-swatch-dot" style={{ background: color.hex }} title={`${color.label}: ${color.hex}`} />
      <span className="palette-swatch-label">{color.label}</span>
      <code className="palette-swatch-hex">{color.hex}</code>
    </div>
  );
}

function FabricPicture({ fabric, size }: { fabric: Fabric; size: number }) {
  const src = drawableImageAddress(fabric.imageUrl);
  return src ? (
    <img src={src} alt="" width={size} height={size} className="palette-fabric-picture" decoding="async" />
  ) : (
    <span className="palette-fabric-picture" style={{ width: size, height: size }} />
  );
}

function MatchList({ groups }: { groups: PaletteMatchGroup[] }) {
  return (
    <section className="palette-matches">
      <h3>Matching fabrics from your library</h3>
      {groups.length === 0 ? (
        <p className="palette-hint">Select a fabric above to see matches.</p>
      ) : (
        groups.map((group) => (
          <div className="palette-match-group" key={group.color.label}>
            <div className="palette-match-head">
              <span className="palette-match-dot" style={{ background: group.color.hex }} />
              <strong>{group.color.label}</strong>
              <span className="palette-match-count">{matchCount(group.matches.length)}</span>
            </div>
            <div className="palette-match-tiles">
              {group.matches.map((m) => (
                <span className="palette-match-tile" key={m.fabric.id} title={m.fabric.name}>
                  <FabricPicture fabric={m.fabric} size={48} />
                </span>
              ))}
            </div>
          </div>
        ))
      )}
    </section>
  );
}

function FabricTab({
  state,
  fabrics,
  onSelect,
}: {
  state: PaletteState;
  fabrics: Fabric[];
  onSelect: (id: string) => void;
}) {
  const withPhotos = fabrics.filter((f) => f.imageUrl);
  return (
    <>
      <p className="palette-hint">Select a fabric to explore color relationships and find matching fabrics.</p>
      {withPhotos.length === 0 ? (
        <p className="palette-hint">No fabrics in your library yet. Add some fabrics to explore color palettes.</p>
      ) : (
        <div className="palette-fabric-grid">
          {withPhotos.map((f) => (
            <button
              type="button"
              key={f.id}
              className={f.id === state.selectedId ? 'palette-fabric-tile selected' : 'palette-fabric-tile'}
              onClick={() => onSelect(f.id)}
              title={f.name}
            >
              <FabricPicture fabric={f} size={40} />
              <span className="palette-fabric-name">{f.name}</span>
            </button>
          ))}
        </div>
      )}
      {state.analyzing && <p className="palette-busy">Analyzing colors...</p>}
      {state.relations.length > 0 && (
        <section>
          <h3>Color relationships</h3>
          <div className="palette-swatches">
            {state.relations.map((c) => (
              <Swatch key={c.label} color={c} />
            ))}
          </div>
        </section>
      )}
      <MatchList groups={state.fabricGroups} />
    </>
  );
}

function PhotoTab({ state, onFile }: { state: PaletteState; onFile: (file: File) => void }) {
  return (
    <>
      <p className="palette-hint">
        Upload an inspiration photo to extract its color palette and find matching fabrics.
      </p>
      <input
        type="file"
        accept="image/*"
        aria-label="Inspiration photo"
        onChange={(e) => {
          const file = e.target.files?.[0];
          if (file) onFile(file);
          e.target.value = '';
        }}
      />
      {state.extracting && <p className="palette-busy">Extracting palette...</p>}
      {state.photoError && (
        <p className="palette-error" role="alert">
          {state.photoError}
        </p>
      )}
      {state.photoPalette.length > 0 && (
        <section>
          <h3>Extracted palette</h3>
          <div className="palette-swatches">
            {state.photoPalette.map((c) => (
              <Swatch key={c.label} color={c} />
            ))}
          </div>
        </section>
      )}
      <MatchList groups={state.photoGroups} />
    </>
  );
}

export function ColorPaletteExplorer({ fabrics, onClose, services = DEFAULT_SERVICES }: ColorPaletteExplorerProps) {
  const [state, setState] = useState<PaletteState>(INITIAL_PALETTE);
  const runs = useMemo(() => createPaletteRuns(services, setState), [services]);
  return (
    <DialogFrame
      title="Color Palette Explorer"
      printable={false}
      className="color-palette-modal"
      header={false}
      bodyClassName={null}
      onClose={onClose}
    >
      <div className="palette-header">
        <h2>Color Palette Explorer</h2>
        <button type="button" className="palette-close" onClick={onClose} aria-label="Close">
          ✕
        </button>
      </div>
      <div className="palette-tabs">
        <button
          type="button"
          className={state.tab === 'fabric' ? 'community-tab active' : 'community-tab'}
          onClick={() => runs.setTab('fabric')}
        >
          From Fabric
        </button>
        <button
          type="button"
          className={state.tab === 'photo' ? 'community-tab active' : 'community-tab'}
          onClick={() => runs.setTab('photo')}
        >
          From Photo
        </button>
      </div>
      {state.tab === 'fabric' ? (
        <FabricTab state={state} fabrics={fabrics} onSelect={(id) => void runs.selectFabric(id, fabrics)} />
      ) : (
        <PhotoTab state={state} onFile={(file) => void runs.choosePhoto(file, fabrics)} />
      )}
    </DialogFrame>
  );
}
