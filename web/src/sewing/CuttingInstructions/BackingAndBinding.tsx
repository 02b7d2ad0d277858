// The cut list's two calculators: the quilt's back in panels of fabric, and its binding strips.
import { useState } from 'react';
import {
  BINDING_STRIP_WIDTHS,
  FABRIC_WIDTHS,
  OVERHANG_RANGE,
  clampOverhang,
  computeBacking,
  computeBinding,
  type BindingType,
  type Piecing,
} from '../backing-binding';
import { type FinishedSize, figure } from '../finished-size';
import { formatYardsRoundedUp } from '../yardage';

const PIECINGS: readonly [Piecing, string][] = [
  ['auto', 'Auto (least fabric)'],
  ['horizontal', 'Horizontal'],
  ['vertical', 'Vertical'],
];

/** Backing and binding for the whole top, sashing and borders included. */
export function BackingAndBinding({ finished }: { finished: FinishedSize }) {
  const quiltW = finished.width;
  const quiltH = finished.height;
  const n = (inches: number) => figure(finished, inches);
  const [overhang, setOverhang] = useState(4);
  const [fabricWidth, setFabricWidth] = useState<number>(44);
  const [piecing, setPiecing] = useState<Piecing>('auto');
  const [stripWidth, setStripWidth] = useState(2.5);
  const [bindingType, setBindingType] = useState<BindingType>('straight');
  const backing = computeBacking(quiltW, quiltH, overhang, fabricWidth, piecing);
  const binding = computeBinding(quiltW, quiltH, stripWidth, fabricWidth, bindingType);
  const { chosen, alternative } = backing;
  return (
    <div className="cutting-extras">
      <h3>Backing</h3>
      <div className="cutting-settings">
        <label>
          {'Overhang: '}
          <input
            type="number"
            min={OVERHANG_RANGE.min}
            max={OVERHANG_RANGE.max}
            value={overhang}
            onChange={(e) => setOverhang(clampOverhang(e.target.value === '' ? Number.NaN : Number(e.target.value)))}
          />
          {'"'}
        </label>
        <InchSelect label="Fabric width: " choices={FABRIC_WIDTHS} value={fabricWidth} onChange={setFabricWidth} />
        <label>
          {'Piecing: '}
          <select value={piecing} onChange={(e) => setPiecing(e.target.value as Piecing)}>
            {PIECINGS.map(([value, label]) => (
              <option key={value} value={value}>
                {label}
              </option>
            ))}
          </select>
        </label>
      </div>
      <table className="cutting-table">
        <tbody>
          <tr>
            <td>Backing needed</td>
            <td>{`${n(backing.width)}" x ${n(backing.height)}"`}</td>
          </tr>
          <tr>
            <td>{`Piecing (${chosen.direction})`}</td>
            <td>
              {`${chosen.panels} panel${chosen.panels > 1 ? 's' : ''} of ${fabricWidth}" wide fabric \u00a0—\u00a0`}
              <strong>{`${formatYardsRoundedUp(chosen.yards)} yards`}</strong>
            </td>
          </tr>
          {piecing === 'auto' && alternative && (
            <tr className="cutting-alt">
              <td>{`Alt (${alternative.direction})`}</td>
              <td>{`${alternative.panels} panels — ${formatYardsRoundedUp(alternative.yards)} yards`}</td>
            </tr>
          )}
        </tbody>
      </table>
      <h3 className="cutting-binding-heading">Binding</h3>
      <div className="cutting-settings">
        <InchSelect label="Strip width: " choices={BINDING_STRIP_WIDTHS} value={stripWidth} onChange={setStripWidth} />
        <span>
          {'Type: '}
          <button
            type="button"
            className={`btn btn-sm${bindingType === 'straight' ? ' btn-primary' : ''}`}
            aria-pressed={bindingType === 'straight'}
            onClick={() => setBindingType('straight')}
          >
            Straight grain
          </button>{' '}
          <button
            type="button"
            className={`btn btn-sm${bindingType === 'bias' ? ' btn-primary' : ''}`}
            aria-pressed={bindingType === 'bias'}
            onClick={() => setBindingType('bias')}
          >
            Bias
          </button>
        </span>
      </div>
      <table className="cutting-table">
        <tbody>
          <tr>
            <td>Perimeter</td>
            <td>{`${n(binding.perimeter)}"`}</td>
          </tr>
          <tr>
            <td>Total length needed</td>
            <td>{`${n(binding.totalLength)}" (includes 20" for joins)`}</td>
          </tr>
          {bindingType === 'straight' ? (
            <>
              <tr>
                <td>Strips needed</td>
                <td>{`${binding.strips} strips at ${stripWidth}" x ${fabricWidth}"`}</td>
              </tr>
              <tr>
                <td>Yardage</td>
                <td>
                  <strong>{formatYardsRoundedUp(binding.yards)}</strong> yards
                </td>
              </tr>
            </>
          ) : (
            <tr>
              <td>Bias yardage</td>
              <td>
                <strong>{formatYardsRoundedUp(binding.yards)}</strong>
                {` yards (${binding.squareSide}" square of fabric)`}
              </td>
            </tr>
          )}
        </tbody>
      </table>
    </div>
  );
}

/** A choice among sizes in inches, each shown with its inch mark. */
function InchSelect(props: { label: string; choices: readonly number[]; value: number; onChange(v: number): void }) {
  return (
    <label>
      {props.label}
      <select value={props.value} onChange={(e) => props.onChange(Number(e.target.value))}>
        {props.choices.map((w) => (
          <option key={w} value={w}>{`${w}"`}</option>
        ))}
      </select>
    </label>
  );
}
