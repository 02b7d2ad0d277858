// The crop view: a box dragged over the source photo, cut at the photo's own resolution.
import { useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from 'react';
import { canCut, cropSourceRect, dragCropBox, fitPhoto, startCropDrag, type CropDrag } from '../trace/crop';
import type { TraceBoardState } from './use-trace-board';

interface Size {
  w: number;
  h: number;
}

/** The cut part of the photo as a JPEG data URL; null when it cannot be drawn. */
async function cutPhoto(
  photo: string,
  rect: { sx: number; sy: number; sw: number; sh: number },
): Promise<string | null> {
  const image = new Image();
  image.src = photo;
  try {
    await image.decode();
  } catch {
    return null;
  }
  const canvas = document.createElement('canvas');
  canvas.width = rect.sw;
  canvas.height = rect.sh;
  const ctx = canvas.getContext('2d');
  if (!ctx) return null;
  ctx.drawImage(image, rect.sx, rect.sy, rect.sw, rect.sh, 0, 0, rect.sw, rect.sh);
  return canvas.toDataURL('image/jpeg', 0.92);
}

export function CropView({ b }: { b: TraceBoardState }) {
  const area = useRef<HTMLDivElement>(null);
  const [areaSize, setAreaSize] = useState<Size>({ w: 0, h: 0 });
  const [natural, setNatural] = useState<Size | null>(null);
  const [drag, setDrag] = useState<CropDrag | null>(null);

  useEffect(() => {
    const el = area.current;
    if (!el) return;
    const measure = () => setAreaSize({ w: el.clientWidth, h: el.clientHeight });
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, []);

  const shown = natural && areaSize.w > 0 ? fitPhoto(natural, areaSize.w, areaSize.h) : null;
  const at = (e: ReactPointerEvent) => {
    const r = (area.current as HTMLDivElement).getBoundingClientRect();
    return { x: e.clientX - r.left, y: e.clientY - r.top };
  };
  const down = (e: ReactPointerEvent<HTMLDivElement>) => {
    const p = at(e);
    const started = startCropDrag(b.cropBox, p.x, p.y);
    b.setCropBox(started.box);
    setDrag(started.drag);
  };
  const move = (e: ReactPointerEvent<HTMLDivElement>) => {
    if (!drag) return;
    const p = at(e);
    b.setCropBox(dragCropBox(drag, p.x, p.y, areaSize.w, areaSize.h));
  };
  const cut = async () => {
    if (!b.cropBox || !shown || !natural || !canCut(b.cropBox)) return;
    const rect = cropSourceRect(b.cropBox, shown, natural);
    const result = rect && (await cutPhoto(b.sourcePhoto, rect));
    if (result) b.finishCrop(result);
  };
  const box = b.cropBox;
  const visible = box !== null && box.w > 5 && box.h > 5;

  return (
    <div className="tracer-crop">
      <p>
        <strong>Crop to a single block</strong> — drag a rectangle around one block, then click "Crop &amp; Trace". Or
        skip to trace the full image.
      </p>
      <div
        ref={area}
        className="tracer-crop-area"
        data-testid="crop-area"
        style={{ cursor: drag ? 'grabbing' : 'crosshair' }}
        onPointerDown={down}
        onPointerMove={move}
        onPointerUp={() => setDrag(null)}
        onPointerLeave={() => setDrag(null)}
      >
        <img
          src={b.sourcePhoto}
          alt=""
          draggable={false}
          className="tracer-crop-photo"
          onLoad={(e) => setNatural({ w: e.currentTarget.naturalWidth, h: e.currentTarget.naturalHeight })}
          style={shown ? { left: shown.x, top: shown.y, width: shown.w, height: shown.h } : { visibility: 'hidden' }}
        />
        {visible && box && (
          <>
            <div className="tracer-crop-dim" />
            <div className="tracer-crop-window" style={{ left: box.x, top: box.y, width: box.w, height: box.h }}>
              {shown && (
                <img
                  src={b.sourcePhoto}
                  alt=""
                  draggable={false}
                  style={{
                    position: 'absolute',
                    left: shown.x - box.x,
                    top: shown.y - box.y,
                    width: shown.w,
                    height: shown.h,
                  }}
                />
              )}
            </div>
            <div className="tracer-crop-outline" style={{ left: box.x, top: box.y, width: box.w, height: box.h }} />
            <div className="tracer-crop-handle" style={{ left: box.x + box.w - 8, top: box.y + box.h - 8 }} />
            <div className="tracer-crop-size" style={{ left: box.x + box.w / 2, top: box.y - 22 }}>
              {Math.round(box.w)} × {Math.round(box.h)} px
            </div>
          </>
        )}
      </div>
      <div className="tracer-footer">
        <button type="button" className="tracer-btn" onClick={b.leaveCrop}>
          Back
        </button>
        <button type="button" className="tracer-btn" disabled={!box} onClick={() => b.setCropBox(null)}>
          Reset Crop
        </button>
        <button type="button" className="tracer-btn" onClick={b.skipCrop}>
          Skip (Full Image)
        </button>
        <button type="button" className="tracer-btn primary" disabled={!canCut(box)} onClick={() => void cut()}>
          Crop &amp; Trace
        </button>
      </div>
    </div>
  );
}
