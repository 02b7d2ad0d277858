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
  // Lines and their undo stack change together, from the latest state: strokes that end before
  // a render are all kept.
  const [drawing, setDrawing] = useState<{ lines: DesignLine[]; undo: DesignLine[][] }>({ lines: [], undo: [] });
  const { lines, undo: undoStack } = drawing;
  const setLines = (next: DesignLine[], undo: DesignLine[][] = []) => setDrawing({ lines: next, undo });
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
  const changeLines = (change: (lines: DesignLine[]) => DesignLine[]) =>
    setDrawing((d) => ({ lines: change(d.lines), undo: pushUndo(d.undo, d.lines) }));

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
    addLine: (line: DesignLine) => changeLines((ls) => [...ls, line]),
    removeLine: (id: string) => changeLines((ls) => ls.filter((l) => l.id !== id)),
    clear: () => {
      changeLines(() => []);
      setRulers([]);
    },
    undo: () =>
      setDrawing((d) => (d.undo.length === 0 ? d : { lines: d.undo[d.undo.length - 1], undo: d.undo.slice(0, -1) })),
    addRuler: (r: RulerMark) => setRulers((rs) => [...rs, r]),
    removeRuler: (id: string) => setRulers((rs) => rs.filter((r) => r.id !== id)),
    clearRulers: () => setRulers([]),
    back: () => {
      setStep('upload');
      setLines([]);
      setSourcePhoto('');
      setWorkingImage('');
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
      setStep('draw');
    },
  };
}

export type TraceBoardState = ReturnType<typeof useTraceBoard>;
