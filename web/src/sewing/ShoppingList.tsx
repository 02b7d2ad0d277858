// The shopping list: what to buy per fabric, in reduced fractions, printable and copyable.
import { useEffect, useMemo, useRef, useState } from 'react';
import type { Fabric, Wall } from '../model';
import { DialogFrame } from '../ui';
import { finishedSizeNote, quiltSizeText, shoppingListText } from './fabric-needs';
import { FabricThumb } from './FabricThumb';
import { computeYardage, formatEighthsReduced, totalYards } from './yardage';
import './sewing.css';

export interface ShoppingListProps {
  wall: Wall;
  fabrics: Fabric[];
  onClose(): void;
}

const unit = (yards: number) => (yards <= 1 ? 'yard' : 'yards');
const COPIED_MS = 2000;

function capitalise(text: string): string {
  return text.charAt(0).toUpperCase() + text.slice(1);
}

export function ShoppingList({ wall, fabrics, onClose }: ShoppingListProps) {
  const rows = useMemo(() => computeYardage(wall, fabrics), [wall, fabrics]);
  const total = totalYards(rows);
  const finished = useMemo(() => finishedSizeNote(wall), [wall]);
  const [copied, setCopied] = useState(false);
  const timer = useRef<number | undefined>(undefined);
  useEffect(() => () => window.clearTimeout(timer.current), []);

  const copy = async () => {
    try {
      await navigator.clipboard.writeText(shoppingListText(wall, rows, total));
    } catch {
      return; // a refused clipboard changes nothing
    }
    setCopied(true);
    window.clearTimeout(timer.current);
    timer.current = window.setTimeout(() => setCopied(false), COPIED_MS);
  };

  const heading = (
    <div>
      <h2 className="shopping-list-title">Shopping List</h2>
      <div className="shopping-list-size">{quiltSizeText(wall)} quilt</div>
      {finished && <div className="shopping-list-finished">{finished}</div>}
    </div>
  );
  return (
    <DialogFrame
      title="Shopping List"
      printable={false}
      className="shopping-list-modal"
      header={{ className: 'shopping-list-head', heading }}
      bodyClassName={null}
      onClose={onClose}
    >
      {rows.length === 0 ? (
        <p className="shopping-list-empty">
          No fabrics assigned yet. Place blocks and assign fabrics to generate your shopping list.
        </p>
      ) : (
        <div className="shopping-list-rows">
          {rows.map((r) => (
            <div className="shopping-list-row" key={r.fabric.id}>
              <FabricThumb fabric={r.fabric} className="shopping-list-thumb" />
              <div className="shopping-list-fabric">
                <div className="shopping-list-name">{r.fabric.name}</div>
                {r.fabric.color && <div className="shopping-list-color">{capitalise(String(r.fabric.color))}</div>}
              </div>
              <div className="shopping-list-amount">
                {formatEighthsReduced(r.yards)} {unit(r.yards)}
              </div>
            </div>
          ))}
          <div className="shopping-list-total">
            <span>Total</span>
            <span className="shopping-list-total-amount">
              {formatEighthsReduced(total)} {unit(total)}
            </span>
          </div>
        </div>
      )}
      <p className="shopping-list-note">Based on 44"-wide fabric. Includes 15% for seams and waste.</p>
      <div className="shopping-list-actions">
        <button type="button" className="shopping-list-btn" onClick={() => window.print()}>
          Print
        </button>
        <button type="button" className="shopping-list-btn" onClick={copy}>
          {copied ? 'Copied!' : 'Copy as Text'}
        </button>
      </div>
    </DialogFrame>
  );
}
