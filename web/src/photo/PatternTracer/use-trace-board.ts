// The trace board's state: photos, crop, lines with their undo stack, tools, zoom and pan,
// rulers, and the block's name and category. Lives as long as the pattern tracer window.
import { useState } from 'react';
import type { BlockCategory, TemplateRegion } from '../../model';
import type { BoardPoint, DesignLine, RulerMark } from '../trace/board';
import { clampZoom, pushUndo, type DrawTool, type RulerUnit, type TraceStep } from '../trace/board-ops';
import type { CropBox } from '../trace/crop';
import { checkDraft, type ListedDraft } from '../trace/drafts';
import { detectTraceRegions } from '../trace/regions';

export function useTraceBoard() {
  const [step, setStep] = useState<TraceStep>('upload');
  const [sourcePhoto, setSourcePhoto] = useState('');
  const [workingImage, setWorkingImage] = useState('');
  const [cropping, setCropping] = useState(false);
  const [cropBox, setCropBox] = useState<CropBox | null>(null);
  const [lines, setLines] = useState<DesignLine[]>([]);
  const [undoStack, setUndoStack] = useState<DesignLine[][]>([]);
  const [zoom, setZoomRaw] = useState(1);
  const [pan, setPan] = useState<BoardPoint>({ x: 0, y: 0 });
  const [tool, setTool] = useState<DrawTool>('draw');
  const [snap, setSnap] = useState(true);
  const [unit, setUnit] = useState<RulerUnit>('in');
  const [measure, setMeasure] = useState(true);
  const [rulers, setRulers] = useState<RulerMark[]>([]);
  const [regions, setRegions] = useState<TemplateRegion[]>([]);
  const [name, setName] = useState('My Traced Block');
  const [category, setCategory] = useState<BlockCategory>('9-patch');

  /** Every change of the lines goes through here, so each one can be undone. */
  const changeLines = (next: DesignLine[]) => {
    setUndoStack((s) => pushUndo(s, lines));
    setLines(next);
  };

  return {
    step,
    sourcePhoto,
    workingImage,
    cropping: cropping && sourcePhoto !== '',
    cropBox,
    lines,
    undoStack,
    zoom,
    pan,
    tool,
    snap,
    unit,
    measure,
    rulers,
    regions,
    name,
    category,
    setStep,
    setCropBox,
    setPan,
    setTool,
    setUnit,
    setName,
    setCategory,
    toggleSnap: () => setSnap((s) => !s),
    toggleMeasure: () => setMeasure((m) => !m),
    setZoom: (z: number) => setZoomRaw(clampZoom(z)),
    fit: () => {
      setZoomRaw(1);
      setPan({ x: 0, y: 0 });
    },
    loadPhoto: (dataUrl: string) => {
      setSourcePhoto(dataUrl);
      setWorkingImage(dataUrl);
      setCropping(false);
      setCropBox(null);
      setStep('draw');
    },
    addLine: (line: DesignLine) => changeLines([...lines, line]),
    removeLine: (id: string) => changeLines(lines.filter((l) => l.id !== id)),
    clear: () => {
      changeLines([]);
      setRulers([]);
    },
    undo: () => {
      const last = undoStack[undoStack.length - 1];
      if (!last) return;
      setUndoStack(undoStack.slice(0, -1));
      setLines(last);
    },
    addRuler: (r: RulerMark) => setRulers((rs) => [...rs, r]),
    removeRuler: (id: string) => setRulers((rs) => rs.filter((r) => r.id !== id)),
    clearRulers: () => setRulers([]),
    back: () => {
      setStep('upload');
      setLines([]);
      setSourcePhoto('');
      setWorkingImage('');
      setUndoStack([]);
    },
    startCrop: () => {
      setCropping(true);
      setCropBox(null);
    },
    leaveCrop: () => setCropping(false),
    skipCrop: () => {
      setWorkingImage(sourcePhoto);
      setCropping(false);
      setStep('draw');
    },
    finishCrop: (cut: string) => {
      setWorkingImage(cut);
      setCropping(false);
      setStep('draw');
    },
    preview: () => {
      setRegions(detectTraceRegions(lines));
      setStep('preview');
    },
    /** Puts a stored draft back on the board once it passes the checks of outside input. */
    resume: (draft: ListedDraft) => {
      const checked = checkDraft(draft);
      if (!checked.ok) {
        console.warn(`The draft "${draft.name}" was not opened: ${checked.reason}.`);
        return;
      }
      setSourcePhoto(draft.imageUrl);
      setWorkingImage(draft.imageUrl);
      setCropping(false);
      setLines(checked.lines);
      setName(draft.name);
      setUndoStack([]);
      setStep('draw');
    },
  };
}

export type TraceBoardState = ReturnType<typeof useTraceBoard>;
