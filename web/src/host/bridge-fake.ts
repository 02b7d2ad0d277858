// A recording stand-in for the desktop host's bridge, for unit tests: every call is kept in
// order, and each command answers what the test scripted (null when nothing was), or rejects
// with a reason text the way the host does.
import { setHostBridge, type HostBridge, type InvokeArgs, type InvokeOptions } from './bridge';
import { HOST_COMMANDS, type HostCommandName } from './commands';

export interface RecordedCall {
  /** The wrapper's name for the command ("writeTextFile"); undefined for a command not in the table. */
  name: HostCommandName | undefined;
  command: string;
  args: InvokeArgs;
  options?: InvokeOptions;
}

type Script = { value: unknown } | { reason: string };

export interface FakeBridge extends HostBridge {
  readonly calls: RecordedCall[];
  /** Later calls of the command resolve with this value. */
  answer(name: HostCommandName, value: unknown): void;
  /** Later calls of the command reject with this text, as the host rejects. */
  fail(name: HostCommandName, reason: string): void;
  /** The wrapper names of the calls so far, in order. */
  names(): (HostCommandName | undefined)[];
}

const NAME_OF = new Map(
  Object.entries(HOST_COMMANDS).map(([name, command]) => [command as string, name as HostCommandName]),
);

export function createFakeBridge(): FakeBridge {
  const calls: RecordedCall[] = [];
  const scripts = new Map<string, Script>();
  return {
    calls,
    answer: (name, value) => void scripts.set(HOST_COMMANDS[name], { value }),
    fail: (name, reason) => void scripts.set(HOST_COMMANDS[name], { reason }),
    names: () => calls.map((c) => c.name),
    invoke(command, args = {}, options) {
      calls.push({ name: NAME_OF.get(command), command, args, ...(options ? { options } : {}) });
      const script = scripts.get(command);
      if (script && 'reason' in script) return Promise.reject(script.reason);
      return Promise.resolve(script ? script.value : null);
    },
  };
}

/** Puts a fresh fake in place of the host's bridge; `removeFakeBridge` takes it away again. */
export function installFakeBridge(): FakeBridge {
  const fake = createFakeBridge();
  setHostBridge(fake);
  return fake;
}

export function removeFakeBridge(): void {
  setHostBridge(null);
}
