// The quick picker a long press opens on an empty cell: the first twelve catalogue blocks drawn
// in greys, one button each.
import { memo, type RefObject, type SyntheticEvent, useLayoutEffect } from 'react';
import { BLOCK_TEMPLATES, EMPTY_REGION_GREYS } from '../catalogue';
import { keepInView } from './keep-in-view';

const QUICK_PICKER_COUNT = 12;
const PREVIEW_GREYS = EMPTY_REGION_GREYS.slice(0, 5);

// Presses inside the picker belong to the picker, not to the cell it stands in.
const keep = (e: SyntheticEvent) => e.stopPropagation();

export interface QuickPickerProps {
  onPick: (templateId: string) => void;
  pickerRef: RefObject<HTMLDivElement | null>;
}

function QuickPickerImpl({ onPick, pickerRef }: QuickPickerProps) {
  // Centred on its cell, the picker of an edge cell would hang out of the wall's scroller.
  useLayoutEffect(() => {
    if (pickerRef.current) keepInView(pickerRef.current);
  }, [pickerRef]);
  return (
    // biome-ignore lint/a11y/useKeyWithClickEvents lint/a11y/noStaticElementInteractions: these handlers only keep the picker's presses from reaching its cell; the buttons inside are the controls
    <div
      className="quick-picker"
      ref={pickerRef}
      onPointerDown={keep}
      onPointerUp={keep}
      onClick={keep}
      onContextMenu={keep}
      onDoubleClick={keep}
    >
      <div className="quick-picker-title">Pick a block</div>
      <div className="quick-picker-grid">
        {BLOCK_TEMPLATES.slice(0, QUICK_PICKER_COUNT).map((t) => (
          <button key={t.id} type="button" className="quick-picker-item" title={t.name} onClick={() => onPick(t.id)}>
            <svg viewBox={t.viewBox} width={40} height={40} aria-hidden="true">
              {t.regions.map((r, i) => (
                <path
                  key={r.id}
                  d={r.path}
                  fill={PREVIEW_GREYS[i % PREVIEW_GREYS.length]}
                  stroke="#999"
                  strokeWidth={1}
                />
              ))}
            </svg>
          </button>
        ))}
      </div>
    </div>
  );
}

export const QuickPicker = memo(QuickPickerImpl);
