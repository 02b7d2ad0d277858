// One row of the straight or brick wall (or one block track of the sashed wall): its resting
// picture under its cells. Memoised on flat props: what the row draws comes as its own record
// (`wall-rows.ts`) and what the selection and the gestures mean for it as column numbers, so a
// change to one block, a new selection or a drag over a cell renders the rows it touches only.
import { memo, type CSSProperties, type ReactNode, type RefObject } from 'react';
import type { BlockTemplate } from '../model';
import { QuickPicker } from './QuickPicker';
import { RowPicture } from './RowPicture';
import type { CellHandlers } from './use-wall-gestures';
import { CELL_GAP } from './wall-geometry';
import type { BlockCallbacks } from './wall-props';
import type { RowModel } from './wall-rows';
import { WallCell } from './WallCell';

export type RowKind = 'plain' | 'brick' | 'sashed';

export interface WallRowProps {
  row: number;
  kind: RowKind;
  model: RowModel;
  /** Side of a cell. */
  size: number;
  /** Width of the row's picture. */
  width: number;
  /** The brick wall's indent of this row. */
  indent: number;
  /** The sashed wall's sashing width and look between the cells. */
  sashing: number;
  sashingBackground: string;
  customTemplates?: readonly BlockTemplate[];
  /** The selected block's column when it is in this row, else -1; its region. */
  selectedCol: number;
  selectedRegionId: string | null;
  hasFabricSelected: boolean;
  templateChosen: boolean;
  /** Columns of this row under a drag, showing the hint or the quick picker; -1 for none. */
  dragOverCol: number;
  hintCol: number;
  pickerCol: number;
  /** The column of the wall's one tab stop when it is in this row, else -1. */
  focusCol: number;
  /** The drag fill's columns within this row (inclusive), or -1 and -1. */
  fillFrom: number;
  fillTo: number;
  handlers: CellHandlers;
  blockCallbacks: BlockCallbacks;
  pick: (templateId: string) => void;
  pickerRef: RefObject<HTMLDivElement | null>;
}

const SashingPiece = memo(function SashingPiece({
  background,
  width,
  height,
}: {
  background: string;
  width: number;
  height: number;
}) {
  return <div className="sashing-cell" style={{ background, minWidth: width, minHeight: height }} />;
});

export { SashingPiece };

function rowStyle(p: WallRowProps): CSSProperties {
  const cols = p.model.blocks.length;
  if (p.kind === 'brick') return { display: 'flex', gap: CELL_GAP, marginLeft: p.indent };
  if (p.kind === 'sashed') {
    const tracks = Array.from({ length: 2 * cols - 1 }, (_, j) => `${j % 2 ? p.sashing : p.size}px`);
    return { display: 'grid', gridTemplateColumns: tracks.join(' '), height: p.size };
  }
  return { display: 'grid', gridTemplateColumns: `repeat(${cols}, ${p.size}px)`, height: p.size, gap: CELL_GAP };
}

function cell(p: WallRowProps, col: number): ReactNode {
  const { row, model } = p;
  const block = model.blocks[col];
  const selected = col === p.selectedCol;
  return (
    <WallCell
      key={`${row},${col}`}
      row={row}
      col={col}
      size={p.size}
      block={block}
      customTemplates={p.customTemplates}
      fabricPaints={model.paints[col]}
      isSelected={selected}
      selectedRegionId={selected ? p.selectedRegionId : null}
      hasFabricSelected={p.hasFabricSelected}
      templateChosen={!block && p.templateChosen}
      isDragOver={col === p.dragOverCol}
      inFill={col >= p.fillFrom && col <= p.fillTo && p.fillFrom >= 0}
      showHint={col === p.hintCol}
      tabStop={col === p.focusCol}
      picker={col === p.pickerCol ? <QuickPicker onPick={p.pick} pickerRef={p.pickerRef} /> : null}
      handlers={p.handlers}
      blockCallbacks={p.blockCallbacks}
    />
  );
}

function WallRowImpl(p: WallRowProps) {
  const cols = p.model.blocks.length;
  const children: ReactNode[] = [];
  for (let c = 0; c < cols; c++) {
    if (c > 0 && p.kind === 'sashed') {
      children.push(<SashingPiece key={`s${c}`} background={p.sashingBackground} width={p.sashing} height={p.size} />);
    }
    children.push(cell(p, c));
  }
  // Each row is a stacking context of its own, so the row whose cell shows the quick picker, the
  // hint or the drop outline is raised above the rows after it, which would otherwise cover what
  // reaches past the cell.
  const raised = p.pickerCol >= 0 || p.hintCol >= 0 || p.dragOverCol >= 0;
  const classes = `${p.kind === 'brick' ? 'brick-row ' : ''}wall-row${raised ? ' wall-row-raised' : ''}`;
  return (
    // biome-ignore lint/a11y/useSemanticElements lint/a11y/useFocusableInteractive: a row of the wall's grid; its cells take the focus
    <div className={classes} role="row" style={rowStyle(p)}>
      <RowPicture key="picture" blocks={p.model.pictures} width={p.width} cell={p.size} />
      {children}
    </div>
  );
}

export const WallRow = memo(WallRowImpl);
