// The wall as one stop of the Tab order: the grid listens once for the keys of all its cells
// (no listener a cell), keeps which cell is the tab stop, and moves the focus with the keys. The
// focused cell is what the browser scrolls into view; a click that focuses a cell makes it the stop.
import {
  useCallback,
  useMemo,
  useRef,
  useState,
  type FocusEvent,
  type KeyboardEvent,
  type MouseEvent,
  type RefObject,
} from 'react';
import type { Cell } from '../model';
import { gridKey, inGrid, isMenuKey, rowsInView } from './grid-keys';
import { useLatest } from './use-measured-size';

export interface GridKeysOptions {
  rows: number;
  cols: number;
  /** Pixels from one row of cells to the next, unzoomed. */
  pitch: number;
  /** The element that scrolls the wall: its height makes a page. */
  scroller: RefObject<HTMLElement | null>;
  /** Enter or Space: what a click on the cell does. */
  activate(cell: Cell): void;
  /** The context-menu key or Shift+F10: what a right-click on the cell does. */
  menu(cell: Cell): void;
}

/** The props the grid element takes. */
export interface GridKeyProps {
  onKeyDown(e: KeyboardEvent): void;
  onKeyUp(e: KeyboardEvent): void;
  onFocus(e: FocusEvent): void;
  onContextMenuCapture(e: MouseEvent): void;
}

/** The grid cell `target` is or lies in, with its place. */
function cellOf(target: EventTarget | null): { el: Element; cell: Cell } | null {
  const el = target instanceof Element ? target.closest('[role="gridcell"][data-row][data-col]') : null;
  if (!el) return null;
  return { el, cell: { row: Number(el.getAttribute('data-row')), col: Number(el.getAttribute('data-col')) } };
}

/** A key pressed on the cell itself, not on a control inside it (the quick picker's buttons). */
function onCell(e: { target: EventTarget | null }): Cell | null {
  const found = cellOf(e.target);
  return found && found.el === e.target ? found.cell : null;
}

export function useGridKeys(o: GridKeysOptions): { focus: Cell; gridProps: GridKeyProps } {
  const [stop, setStop] = useState<Cell>({ row: 0, col: 0 });
  const latest = useLatest(o);
  // The menu key already acted on keydown: the browser's own context menu event that may follow
  // it on the focused cell is swallowed rather than acted on twice.
  const menuKeyActed = useRef(false);
  const take = useCallback((cell: Cell) => {
    setStop((was) => (was.row === cell.row && was.col === cell.col ? was : cell));
  }, []);
  const gridProps = useMemo<GridKeyProps>(
    () => ({
      onFocus(e) {
        const found = cellOf(e.target);
        if (found) take(found.cell);
      },
      onKeyDown(e) {
        menuKeyActed.current = false;
        const at = onCell(e);
        if (!at) return;
        const { rows, cols, pitch, scroller } = latest.current;
        const pageRows = rowsInView(scroller.current?.clientHeight ?? 0, pitch);
        const action = gridKey(e, at, { rows, cols, pageRows });
        if (!action) return;
        e.preventDefault();
        if (action.kind === 'activate') latest.current.activate(at);
        else if (action.kind === 'menu') {
          menuKeyActed.current = true;
          latest.current.menu(at);
        } else {
          const { row, col } = action.to;
          const next = e.currentTarget.querySelector(`[role="gridcell"][data-row="${row}"][data-col="${col}"]`);
          // Focusing the cell scrolls it into view; its focus event makes it the tab stop.
          if (next instanceof HTMLElement || next instanceof SVGElement) next.focus();
        }
      },
      onKeyUp(e) {
        // Where the menu opens on the key's release, the key has already acted.
        if (onCell(e) && isMenuKey(e)) e.preventDefault();
      },
      onContextMenuCapture(e) {
        // A right-click lands on what lies in the cell; only the keyboard's menu is sent to the cell itself.
        const at = onCell(e);
        if (!at) return;
        e.preventDefault();
        e.stopPropagation();
        if (!menuKeyActed.current) latest.current.menu(at);
        menuKeyActed.current = false;
      },
    }),
    [latest, take],
  );
  return { focus: inGrid(stop, o.rows, o.cols), gridProps };
}
