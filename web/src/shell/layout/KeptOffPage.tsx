// Controls a mode shows and another mode must not have in the page at all (the toolbar's design
// groups, the Finish panel). Building them again on every mode tab cost the tab its element
// creation and React's work; here they are built once, the first time they are shown, and kept
// in a container of their own that is out of the document while they are hidden. Out of the
// document they are absent for every query, the accessibility tree and the tab order alike.
import { useLayoutEffect, useRef, useState, type ReactNode } from 'react';
import { createPortal } from 'react-dom';

interface KeptOffPageProps {
  shown: boolean;
  /** The class of the element that stands in the page (laid out as `display: contents`). */
  className: string;
  children: ReactNode;
}

export function KeptOffPage({ shown, className, children }: KeptOffPageProps) {
  const place = useRef<HTMLDivElement>(null);
  const [box] = useState(() => {
    const el = document.createElement('div');
    // Neither box is one of the layout's: what they hold lays out as the parent's own children.
    el.style.display = 'contents';
    return el;
  });
  const built = useRef(false);
  built.current ||= shown;
  // While hidden they keep the element they were last drawn with, so that a change of the design
  // renders nothing off the page; the first render on showing them brings them up to date.
  const drawn = useRef<ReactNode>(null);
  if (shown) drawn.current = children;
  useLayoutEffect(() => {
    if (shown) place.current?.appendChild(box);
    else box.remove();
  }, [shown, box]);
  useLayoutEffect(() => () => box.remove(), [box]);
  return (
    <div className={className} ref={place}>
      {built.current && createPortal(drawn.current, box)}
    </div>
  );
}
