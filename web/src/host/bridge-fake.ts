// A recording stand-in for the desktop host's bridge, for unit tests: every call is kept in
// order, and each command answers what the test scripted (null when nothing was), or rejects
// with a reason text the way the host does. It is the fake that journeys and benchmarks inject
// into their pages (web/harness/host-bridge.mjs), addressed by the wrappers' command names.
import { fakeHostBridge } from '../../harness/host-bridge.mjs';
import { setHostBridge, type HostBridge, type InvokeArgs, type InvokeOptions } from './bridge';
import { HOST_COMMANDS, type HostCommandName } from './commands';

export interface RecordedCall {
  /** The wrapper's name for the command ("writeTextFile"); undefined for a command not in the table. */
  name: HostCommandName | undefined;
  command: string;
  args: InvokeArgs;
  options?: InvokeOptions;
}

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

/** The page fake of journeys and benchmarks, held here instead of on a window, with names per call. */
export function createFakeBridge(): FakeBridge {
  const core = fakeHostBridge({}, null);
  const answers = new Map<string, unknown>();
  const progress = new Map<string, unknown[]>();
  // A command's table entry: its answer, after its progress messages when it has them (sent at once).
  const script = (command: string) => {
    const answer = answers.get(command);
    const messages = progress.get(command);
    core.table[command] = messages ? { progress: messages, stepMs: 0, settle: answer } : answer;
  };
  return {
    ...core.bridge,
    get calls() {
      return core.calls.map((c) => ({ name: NAME_OF.get(c.command), ...c }) as RecordedCall);
    },
    closedChannels: core.closed,
    progress: (name, messages) => {
      progress.set(HOST_COMMANDS[name], messages);
      script(HOST_COMMANDS[name]);
    },
    send: (name, message) => core.send(HOST_COMMANDS[name], message),
    answer: (name, value) => {
      answers.set(HOST_COMMANDS[name], value);
      script(HOST_COMMANDS[name]);
    },
    fail: (name, reason) => {
      answers.set(HOST_COMMANDS[name], { error: reason });
      script(HOST_COMMANDS[name]);
    },
    names: () => core.calls.map((c) => NAME_OF.get(c.command)),
    invoke: (command, args = {}, options) => core.bridge.invoke(command, args, options),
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
