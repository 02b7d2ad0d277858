// A recording stand-in for the desktop host's bridge, for unit tests: every call is kept in
// order, and each command answers what the test scripted (null when nothing was), or rejects
// with a reason text the way the host does.
import { setHostBridge, type HostBridge, type HostChannel, type InvokeArgs, type InvokeOptions } from './bridge';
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
  /** Later calls of the command send these messages to the channel in their arguments first. */
  progress(name: HostCommandName, messages: unknown[]): void;
  /** Sends a message, as the host would later on, to the channels given to every call of the command so far. */
  send(name: HostCommandName, message: unknown): void;
  /** The wrapper names of the calls so far, in order. */
  names(): (HostCommandName | undefined)[];
  /** Ids of the channels closed so far. */
  readonly closedChannels: number[];
}

const NAME_OF = new Map(
  Object.entries(HOST_COMMANDS).map(([name, command]) => [command as string, name as HostCommandName]),
);

export function createFakeBridge(): FakeBridge {
  const calls: RecordedCall[] = [];
  const scripts = new Map<string, Script>();
  const progress = new Map<string, unknown[]>();
  const closedChannels: number[] = [];
  let nextChannel = 1;
  class Channel implements HostChannel {
    readonly id = nextChannel++;
    constructor(public onmessage: (message: unknown) => void = () => {}) {}
  }
  const channelIn = (args: InvokeArgs) =>
    args instanceof Uint8Array ? undefined : Object.values(args).find((v): v is Channel => v instanceof Channel);
  return {
    calls,
    closedChannels,
    Channel,
    unregisterCallback: (id) => void closedChannels.push(id),
    progress: (name, messages) => void progress.set(HOST_COMMANDS[name], messages),
    send(name, message) {
      for (const call of calls.filter((c) => c.name === name)) channelIn(call.args)?.onmessage(message);
    },
    answer: (name, value) => void scripts.set(HOST_COMMANDS[name], { value }),
    fail: (name, reason) => void scripts.set(HOST_COMMANDS[name], { reason }),
    names: () => calls.map((c) => c.name),
    invoke(command, args = {}, options) {
      calls.push({ name: NAME_OF.get(command), command, args, ...(options ? { options } : {}) });
      const channel = channelIn(args);
      for (const m of progress.get(command) ?? []) channel?.onmessage(m);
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
