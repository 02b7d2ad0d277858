// A row of buttons of which one is current ("active"), such as mode tabs or panel tabs.

import type { ReactNode } from 'react';

export interface TabStripItem<T extends string> {
  id: T;
  label: string;
  title?: string;
  /** Shown after the label, such as a count. */
  extra?: ReactNode;
}

interface TabStripProps<T extends string> {
  /** Class of the row. */
  className: string;
  /** Class of each button; the current one also gets "active". */
  tabClassName: string;
  tabs: readonly TabStripItem<T>[];
  current: T;
  onChange: (id: T) => void;
}

export function TabStrip<T extends string>({ className, tabClassName, tabs, current, onChange }: TabStripProps<T>) {
  return (
    <div className={className} role="tablist">
      {tabs.map((tab) => (
        <button
          key={tab.id}
          type="button"
          role="tab"
          aria-selected={tab.id === current}
          className={tab.id === current ? `${tabClassName} active` : tabClassName}
          title={tab.title}
          onClick={() => onChange(tab.id)}
        >
          {tab.label}
          {tab.extra}
        </button>
      ))}
    </div>
  );
}
