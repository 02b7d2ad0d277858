// The open flags of the root's dialogs, named in the order they are drawn, and which of them this
// build can show.
import { useCallback, useMemo, useState } from 'react';
import { DIALOGS, MAIN_DIALOGS, type DialogFlags, type DialogName } from './dialog-names';
import { hasTool, type ToolName } from './tools/registry';
import { TOOL_TABLE, type ToolRow } from './tools/tool-table';

export { DIALOGS, type DialogFlags, type DialogName };

const DIALOG_ROWS: ReadonlyMap<string, ToolRow> = new Map(TOOL_TABLE.map((row) => [row.dialog, row]));

/** The lazily loaded tool each tool dialog shows, as the tool table says. */
export const DIALOG_TOOLS: Readonly<Partial<Record<DialogName, ToolName>>> = Object.fromEntries(
  TOOL_TABLE.map((row) => [row.dialog, row.tool]),
);

/** The dialogs of the main module that `ToolLayer` draws; a dialog joins when its component does. */
export const MAIN_MODULE_DIALOGS: ReadonlySet<DialogName> = new Set<DialogName>(MAIN_DIALOGS);

const NAMES: ReadonlySet<string> = new Set(DIALOGS);

/** A dialog named from inside a tool row; a name the root does not have is a fault of the table. */
export function dialogNamed(name: string): DialogName {
  if (!NAMES.has(name)) throw new Error(`No dialog is named ${name}`);
  return name as DialogName;
}

/**
 * Whether opening the dialog shows anything in this build: a tool dialog once its module is in the
 * build, any other once `ToolLayer` draws it. The controls that open a dialog follow this.
 */
export function canOpen(name: DialogName): boolean {
  const row = DIALOG_ROWS.get(name);
  return row ? hasTool(row.tool, row.module) : MAIN_MODULE_DIALOGS.has(name);
}

const ALL_CLOSED = Object.fromEntries(DIALOGS.map((d) => [d, false])) as DialogFlags;

export interface Dialogs {
  flags: DialogFlags;
  open: (name: DialogName) => void;
  close: (name: DialogName) => void;
  /** A stable closer per dialog, for `onClose` props. */
  closer: (name: DialogName) => () => void;
}

export function useDialogs(): Dialogs {
  const [flags, setFlags] = useState<DialogFlags>(ALL_CLOSED);
  const set = useCallback((name: DialogName, value: boolean) => {
    setFlags((f) => (f[name] === value ? f : { ...f, [name]: value }));
  }, []);
  const closers = useMemo(
    () => Object.fromEntries(DIALOGS.map((d) => [d, () => set(d, false)])) as Record<DialogName, () => void>,
    [set],
  );
  return useMemo(
    () => ({
      flags,
      open: (name: DialogName) => set(name, true),
      close: (name: DialogName) => set(name, false),
      closer: (name: DialogName) => closers[name],
    }),
    [flags, set, closers],
  );
}
