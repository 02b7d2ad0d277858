import type { ReactNode } from 'react';
import type { Border, Fabric, Sashing, Wall } from '../../model';
import { offer } from '../../ui';
import { CREATE_TOOLS, FINISH_TOOLS, type FinishAction, type FinishTool } from './finish-tools';

interface FinishPanelProps {
  wall: Wall;
  fabrics: readonly Fabric[];
  /** Actions whose tool or service is not part of this build: disabled, saying so. */
  unavailable: ReadonlySet<FinishAction>;
  /** Actions that wait for one already running (the project file while it is busy). */
  busy: ReadonlySet<FinishAction>;
  onAction: (action: FinishAction) => void;
  onToggleSashing: () => void;
  onSashing: (sashing: Sashing) => void;
  onToggleBorder: () => void;
  onBorder: (border: Border) => void;
  /** Shown under the tools: how far the running exports have got. */
  progress?: ReactNode;
}

const SASHING_WIDTHS = [0.5, 1, 1.5, 2, 2.5, 3];
const BORDER_WIDTHS = [1, 2, 3, 4, 5, 6];

export function FinishPanel(props: FinishPanelProps) {
  const onPoint = props.wall.layout === 'on-point';
  return (
    <div className="finish-panel">
      {onPoint ? (
        <div className="finish-section">
          <p className="finish-hint">
            Sashing and borders are available in straight set layout only. Switch to straight set in Design mode to
            access these settings.
          </p>
        </div>
      ) : (
        <>
          <SashingSection {...props} />
          <BorderSection {...props} />
        </>
      )}
      <ToolSection title="Tools" tools={FINISH_TOOLS} {...props} />
      {props.progress}
      <ToolSection title="Create" tools={CREATE_TOOLS} {...props} />
    </div>
  );
}

function ToolSection({
  title,
  tools,
  unavailable,
  busy,
  onAction,
}: FinishPanelProps & { title: string; tools: readonly FinishTool[] }) {
  return (
    <section>
      <h3>{title}</h3>
      <div className="finish-tools-grid">
        {tools.map((t) => {
          const control = offer(unavailable.has(t.action) ? undefined : () => onAction(t.action), t.title);
          return (
            <button
              key={t.action}
              type="button"
              className={busy.has(t.action) ? 'finish-tool-btn busy' : 'finish-tool-btn'}
              {...control}
              disabled={control.disabled || busy.has(t.action)}
              aria-busy={busy.has(t.action) || undefined}
            >
              <span className="finish-tool-icon" aria-hidden="true">
                {t.icon}
              </span>
              {t.label}
            </button>
          );
        })}
      </div>
    </section>
  );
}

function OnOff({ on, title, onToggle }: { on: boolean; title: string; onToggle: () => void }) {
  return (
    <button
      type="button"
      className={on ? 'btn btn-sm btn-primary' : 'btn btn-sm'}
      title={title}
      aria-pressed={on}
      onClick={onToggle}
    >
      {on ? 'On' : 'Off'}
    </button>
  );
}

function FabricSelect(props: {
  label: string;
  none: string;
  value: string | null;
  fabrics: readonly Fabric[];
  onChange: (id: string | null) => void;
}) {
  return (
    <label>
      {props.label}
      <select value={props.value ?? ''} onChange={(e) => props.onChange(e.target.value || null)}>
        <option value="">{props.none}</option>
        {props.fabrics.map((f) => (
          <option key={f.id} value={f.id}>
            {f.name}
          </option>
        ))}
      </select>
    </label>
  );
}

function WidthSelect({ widths, value, onChange }: { widths: number[]; value: number; onChange: (w: number) => void }) {
  return (
    <label>
      Width
      <select value={value} onChange={(e) => onChange(Number(e.target.value))}>
        {!widths.includes(value) && <option value={value}>{value}&quot;</option>}
        {widths.map((w) => (
          <option key={w} value={w}>
            {w}&quot;
          </option>
        ))}
      </select>
    </label>
  );
}

function FinishSection(props: {
  title: string;
  on: boolean;
  switchTitle: string;
  onToggle: () => void;
  children: ReactNode;
}) {
  return (
    <div className="finish-section">
      <div className="finish-section-header">
        <h4>{props.title}</h4>
        <OnOff on={props.on} title={props.switchTitle} onToggle={props.onToggle} />
      </div>
      {props.on && <div className="finish-section-body">{props.children}</div>}
    </div>
  );
}

function SashingSection({ wall, fabrics, onToggleSashing, onSashing }: FinishPanelProps) {
  const s = wall.sashing;
  return (
    <FinishSection
      title="Sashing"
      on={s?.enabled === true}
      switchTitle="Add fabric strips between blocks"
      onToggle={onToggleSashing}
    >
      {s && (
        <>
          <WidthSelect
            widths={SASHING_WIDTHS}
            value={s.widthInches}
            onChange={(widthInches) => onSashing({ ...s, widthInches })}
          />
          <FabricSelect
            label="Fabric"
            none="None"
            value={s.fabricId}
            fabrics={fabrics}
            onChange={(fabricId) => onSashing({ ...s, fabricId })}
          />
          <FabricSelect
            label="Cornerstones"
            none="Same as sashing"
            value={s.cornerFabricId}
            fabrics={fabrics}
            onChange={(cornerFabricId) => onSashing({ ...s, cornerFabricId })}
          />
        </>
      )}
    </FinishSection>
  );
}

function BorderSection({ wall, fabrics, onToggleBorder, onBorder }: FinishPanelProps) {
  const b = wall.border;
  const setInner = (fabricId: string | null) => {
    if (!b) return;
    if (fabricId === null) {
      const { innerBorder: _dropped, ...rest } = b;
      onBorder(rest);
    } else {
      onBorder({ ...b, innerBorder: { widthInches: b.innerBorder?.widthInches ?? 1.5, fabricId } });
    }
  };
  return (
    <FinishSection
      title="Border"
      on={b?.enabled === true}
      switchTitle="Add a border around the quilt"
      onToggle={onToggleBorder}
    >
      {b && (
        <>
          <WidthSelect
            widths={BORDER_WIDTHS}
            value={b.widthInches}
            onChange={(widthInches) => onBorder({ ...b, widthInches })}
          />
          <FabricSelect
            label="Fabric"
            none="Plain"
            value={b.fabricId}
            fabrics={fabrics}
            onChange={(fabricId) => onBorder({ ...b, fabricId })}
          />
          <FabricSelect
            label="Inner Border"
            none="None"
            value={b.innerBorder?.fabricId ?? null}
            fabrics={fabrics}
            onChange={setInner}
          />
        </>
      )}
    </FinishSection>
  );
}
