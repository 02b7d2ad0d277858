// The pointer and drag gestures of the straight and brick wall: click to place, drag fill,
// long press for the quick picker, the placement hint, right-click removal and drag to swap.
// Handlers are created once and read the latest props and gesture state through refs, so the
// memoised cells never see new functions and only cells whose own look changes draw again.
import {
  useCallback,
  useEffect,
  useMemo,
  useRef,
  useState,
  type DragEvent,
  type MouseEvent,
  type PointerEvent,
  type RefObject,
} from 'react';
import { TEMPLATE_DRAG_TYPE } from '../catalogue';
import type { Cell, PlacedBlock } from '../model';
import { useLatest } from './use-measured-size';
import {
  blocksByCell,
  dropAction,
  HINT_MS,
  LONG_PRESS_MS,
  PICKER_LISTEN_DELAY_MS,
  planFill,
  sameCell,
} from './wall-gestures';

export interface WallGestureProps {
  blocks: readonly PlacedBlock[];
  selectedTemplateId: string | null;
  onPlaceBlock: (templateId: string, row: number, col: number) => void;
  onPlaceBlockRange?: (templateId: string, cells: Cell[]) => void;
  onRemoveBlock: (row: number, col: number) => void;
  onSwapBlocks: (row1: number, col1: number, row2: number, col2: number) => void;
}

export interface CellHandlers {
  pointerDown(row: number, col: number, e: PointerEvent): void;
  pointerEnter(row: number, col: number): void;
  pointerLeave(): void;
  pointerUp(): void;
  click(row: number, col: number): void;
  contextMenu(row: number, col: number, e: MouseEvent): void;
  dragStart(row: number, col: number, e: DragEvent): void;
  dragOver(row: number, col: number, e: DragEvent): void;
  drop(row: number, col: number, e: DragEvent): void;
  dragEnd(): void;
}

export interface FillRect {
  start: Cell;
  end: Cell;
}

export interface WallGestures {
  handlers: CellHandlers;
  dragOver: Cell | null;
  hint: Cell | null;
  picker: Cell | null;
  fill: FillRect | null;
  /** Places a template from the quick picker on its cell and closes it. */
  pick(templateId: string): void;
  pickerRef: RefObject<HTMLDivElement | null>;
}

type Latest = RefObject<WallGestureProps>;
/** Whether a block stands in the cell: a scan when a gesture asks, not a lookup built on every change of the wall. */
const occupiedAt = (blocks: readonly PlacedBlock[], row: number, col: number) =>
  blocks.some((b) => b.row === row && b.col === col);
/** The blocks by cell, built once a drag fill asks for them. */
type Occupied = RefObject<() => Map<string, PlacedBlock>>;

/** A one-shot timer that a new start or a cancel replaces; cleared when the wall goes away. */
function useTimer() {
  const id = useRef<ReturnType<typeof setTimeout> | null>(null);
  const cancel = useCallback(() => {
    if (id.current !== null) clearTimeout(id.current);
    id.current = null;
  }, []);
  const start = useCallback(
    (ms: number, run: () => void) => {
      cancel();
      id.current = setTimeout(() => {
        id.current = null;
        run();
      }, ms);
    },
    [cancel],
  );
  useEffect(() => cancel, [cancel]);
  return useMemo(() => ({ start, cancel }), [start, cancel]);
}

/** State shown by the cells, mirrored in a ref for handlers that must see it at once. */
function useMirrored<T>(initial: T): [T, RefObject<T>, (v: T) => void] {
  const [value, setValue] = useState(initial);
  const ref = useRef(initial);
  const set = useCallback((v: T) => {
    ref.current = v;
    setValue(v);
  }, []);
  return [value, ref, set];
}

/** Drag fill: from a press on an empty cell with a template chosen to the next release anywhere. */
function useDragFill(latest: Latest, occupied: Occupied) {
  const [fill, fillRef, setFill] = useMirrored<FillRect | null>(null);
  const end = useCallback(() => {
    const f = fillRef.current;
    if (!f) return; // carried out once per release
    setFill(null);
    const { selectedTemplateId: id, onPlaceBlock, onPlaceBlockRange } = latest.current;
    if (!id) return;
    const plan = planFill(f.start, f.end, occupied.current(), !!onPlaceBlockRange);
    // A range plan is only made when the wall takes ranges (see planFill's last argument).
    if (plan.kind === 'range') onPlaceBlockRange?.(id, plan.cells);
    else if (plan.kind === 'each') for (const c of plan.cells) onPlaceBlock(id, c.row, c.col);
  }, [latest, occupied, fillRef, setFill]);
  const enter = useCallback(
    (row: number, col: number) => {
      const f = fillRef.current;
      if (f && !sameCell(f.end, { row, col })) setFill({ start: f.start, end: { row, col } });
    },
    [fillRef, setFill],
  );
  useEffect(() => {
    document.addEventListener('pointerup', end);
    return () => document.removeEventListener('pointerup', end);
  }, [end]);
  return { fill, fillRef, begin: (cell: Cell) => setFill({ start: cell, end: cell }), enter, end };
}

/** The quick picker: open on one empty cell until a choice or a press outside it. */
function useQuickPicker(latest: Latest) {
  const [picker, openRef, setPicker] = useMirrored<Cell | null>(null);
  const pickerRef = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (!picker) return;
    const outside = (e: Event) => {
      if (!pickerRef.current?.contains(e.target as Node)) setPicker(null);
    };
    // Listening starts late enough to miss the long press that opened the picker.
    const t = setTimeout(() => document.addEventListener('pointerdown', outside), PICKER_LISTEN_DELAY_MS);
    return () => {
      clearTimeout(t);
      document.removeEventListener('pointerdown', outside);
    };
  }, [picker, setPicker]);
  const pick = useCallback(
    (templateId: string) => {
      const cell = openRef.current;
      setPicker(null);
      if (cell) latest.current.onPlaceBlock(templateId, cell.row, cell.col);
    },
    [latest, openRef, setPicker],
  );
  return { picker, openRef, setPicker, pick, pickerRef };
}

/** The placement hint of a click on an empty cell without a template, shown for a while. */
function useHint() {
  const [hint, setHint] = useState<Cell | null>(null);
  const timer = useTimer();
  const hide = useCallback(() => {
    timer.cancel();
    setHint(null);
  }, [timer]);
  const show = useCallback(
    (cell: Cell) => {
      setHint(cell);
      timer.start(HINT_MS, () => setHint(null));
    },
    [timer],
  );
  return { hint, show, hide };
}

/** HTML drag and drop: templates from the picker, and placed blocks dragged between cells. */
function useCellDrag(latest: Latest) {
  const [dragOver, setDragOver] = useState<Cell | null>(null);
  const source = useRef<Cell | null>(null);
  const clear = useCallback(() => {
    source.current = null;
    setDragOver(null);
  }, []);
  return useMemo(
    () => ({
      dragOver,
      dragStart(row: number, col: number) {
        if (occupiedAt(latest.current.blocks, row, col)) source.current = { row, col };
      },
      over(row: number, col: number, e: DragEvent) {
        e.preventDefault();
        setDragOver((c) => (sameCell(c, { row, col }) ? c : { row, col }));
      },
      drop(row: number, col: number, e: DragEvent) {
        e.preventDefault();
        const action = dropAction(
          e.dataTransfer.getData(TEMPLATE_DRAG_TYPE),
          source.current,
          occupiedAt(latest.current.blocks, row, col),
          false,
        );
        clear();
        if (action.kind === 'place') latest.current.onPlaceBlock(action.templateId, row, col);
        else if (action.kind === 'swap') latest.current.onSwapBlocks(action.from.row, action.from.col, row, col);
      },
      clear,
    }),
    [dragOver, latest, clear],
  );
}

export function useWallGestures(props: WallGestureProps): WallGestures {
  const latest = useLatest(props);
  const occupied = useLatest(
    useMemo(() => {
      let byCell: Map<string, PlacedBlock> | null = null;
      return () => {
        byCell ??= blocksByCell(props.blocks);
        return byCell;
      };
    }, [props.blocks]),
  );
  const fill = useDragFill(latest, occupied);
  const quick = useQuickPicker(latest);
  const hint = useHint();
  const drag = useCellDrag(latest);
  const longPress = useTimer();
  const longPressFired = useRef(false);
  const parts = useLatest({ fill, quick, hint, drag });

  const handlers = useMemo<CellHandlers>(() => {
    const isOccupied = (row: number, col: number) => occupiedAt(latest.current.blocks, row, col);
    return {
      pointerDown(row, col, e) {
        if (isOccupied(row, col)) return;
        // A long press by touch may end without a click; a new press starts afresh either way.
        longPressFired.current = false;
        if (latest.current.selectedTemplateId) {
          // Touch captures the pointer to the pressed element; release it so that the cells the
          // finger passes over get their enter events, as they do for a mouse.
          const target = e.target as Element;
          if (target.hasPointerCapture?.(e.pointerId)) target.releasePointerCapture(e.pointerId);
          parts.current.fill.begin({ row, col });
          return;
        }
        longPress.start(LONG_PRESS_MS, () => {
          longPressFired.current = true;
          parts.current.hint.hide();
          parts.current.quick.setPicker({ row, col });
        });
      },
      pointerEnter: (row, col) => parts.current.fill.enter(row, col),
      pointerLeave() {
        if (!parts.current.fill.fillRef.current) longPress.cancel();
      },
      pointerUp() {
        longPress.cancel();
        parts.current.fill.end();
      },
      click(row, col) {
        if (longPressFired.current) {
          longPressFired.current = false;
          return;
        }
        if (parts.current.quick.openRef.current || isOccupied(row, col)) return;
        const id = latest.current.selectedTemplateId;
        if (!id) return parts.current.hint.show({ row, col });
        latest.current.onPlaceBlock(id, row, col);
        parts.current.hint.hide();
      },
      contextMenu(row, col, e) {
        e.preventDefault();
        if (isOccupied(row, col)) latest.current.onRemoveBlock(row, col);
      },
      dragStart: (row, col) => parts.current.drag.dragStart(row, col),
      dragOver: (row, col, e) => parts.current.drag.over(row, col, e),
      drop: (row, col, e) => parts.current.drag.drop(row, col, e),
      dragEnd: () => parts.current.drag.clear(),
    };
  }, [latest, longPress, parts]);

  return {
    handlers,
    dragOver: drag.dragOver,
    hint: hint.hint,
    picker: quick.picker,
    fill: fill.fill,
    pick: quick.pick,
    pickerRef: quick.pickerRef,
  };
}
