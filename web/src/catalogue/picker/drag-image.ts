// The picture that follows the pointer while a card is dragged: a copy of the card's drawing at
// 80 by 80, put into the page out of sight (a drag image must be in the document when the drag
// starts) and taken out again on the next frame.
import type { DragEvent as ReactDragEvent } from 'react';
import { TEMPLATE_DRAG_TYPE } from '../drag-data';

const DRAG_IMAGE_SIDE = 80;

export function startTemplateDrag(e: DragEvent | ReactDragEvent, templateId: string, card: Element | null): void {
  const data = e.dataTransfer;
  if (!data) return;
  data.setData(TEMPLATE_DRAG_TYPE, templateId);
  data.effectAllowed = 'copy';
  const drawing = card?.querySelector('svg');
  if (!drawing || typeof data.setDragImage !== 'function') return;
  const copy = drawing.cloneNode(true) as SVGSVGElement;
  copy.setAttribute('width', String(DRAG_IMAGE_SIDE));
  copy.setAttribute('height', String(DRAG_IMAGE_SIDE));
  copy.style.cssText = `position:absolute;top:-1000px;left:0;width:${DRAG_IMAGE_SIDE}px;height:${DRAG_IMAGE_SIDE}px`;
  document.body.append(copy);
  data.setDragImage(copy, DRAG_IMAGE_SIDE / 2, DRAG_IMAGE_SIDE / 2);
  requestAnimationFrame(() => copy.remove());
}
