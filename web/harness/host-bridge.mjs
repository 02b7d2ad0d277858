// The one fake desktop host bridge: journeys and benchmarks inject it into the page before any
// page script runs, and the host room's unit-test fake wraps it. Every call is recorded as made;
// each command answers from a table that may change while the page runs.

/**
 * Builds the fake and, unless `target` is null, installs it there as `__HOST_BRIDGE__` (what the
 * page's host room reads) and `__HOST_FAKE__` (what a test reads). It is passed to
 * `page.addInitScript` whole, so it must use nothing from outside its own body.
 *
 * An answer per command ("plugin:dialog|save"): a value to resolve with, `{ error }` to reject
 * with that text as the host does, or, for a command handed a progress channel,
 * `{ progress: [...messages], stepMs?, settle? }`: the messages reach the channel one per step
 * (50 ms; 0 sends them all before the call returns), then the call settles with `settle`.
 */
export function fakeHostBridge(answers = {}, target = globalThis) {
  const calls = [];
  const table = { ...answers };
  const closed = [];
  // Every channel handed to the host, with the command it came with; "plugin:event|listen" ones
  // are the page's listeners of host events.
  const handed = [];
  let nextChannel = 1;
  class Channel {
    constructor(onmessage = () => {}) {
      this.id = nextChannel++;
      this.onmessage = onmessage;
    }
    toJSON() {
      return `__CHANNEL__:${this.id}`;
    }
  }
  const isObject = (x) => x !== null && typeof x === 'object';
  const settle = (answer) =>
    isObject(answer) && 'error' in answer ? Promise.reject(answer.error) : Promise.resolve(answer ?? null);
  const withProgress = async (channel, answer) => {
    for (const m of answer.progress) {
      if (answer.stepMs !== 0) await new Promise((r) => setTimeout(r, answer.stepMs ?? 50));
      channel?.onmessage(m);
    }
    return settle(answer.settle);
  };
  const channelIn = (args) =>
    isObject(args) && !(args instanceof Uint8Array) ? Object.values(args).find((v) => v instanceof Channel) : undefined;
  const listeners = () => handed.filter((h) => h.command === 'plugin:event|listen');
  const fake = {
    calls,
    table,
    closed,
    bridge: {
      Channel,
      unregisterCallback: (id) => void closed.push(id),
      invoke(command, args = {}, options) {
        calls.push({ command, args, ...(options ? { options } : {}) });
        const channel = channelIn(args);
        if (channel) handed.push({ command, event: args.event, channel });
        const answer = table[command];
        return isObject(answer) && 'progress' in answer ? withProgress(channel, answer) : settle(answer);
      },
    },
    /** Sends a message to every channel handed with `command` so far. */
    send(command, message) {
      for (const h of handed) if (h.command === command) h.channel.onmessage(message);
    },
    /** Sends a host event to the page's listeners of `event`, as the host does. */
    emit(event, payload) {
      listeners().forEach((l, i) => {
        if (l.event === event) l.channel.onmessage({ event, id: i + 1, payload });
      });
    },
    /** The calls so far as plain data: a raw byte body as { bytes: <its UTF-8 text> }. */
    plainCalls() {
      const plain = (x) => JSON.parse(JSON.stringify(x));
      return calls.map(({ command, args, options }) => ({
        command,
        args: args instanceof Uint8Array ? { bytes: new TextDecoder().decode(args) } : plain(args ?? {}),
        ...(options ? { options: plain(options) } : {}),
      }));
    },
  };
  if (target) {
    target.__HOST_FAKE__ = fake;
    target.__HOST_BRIDGE__ = fake.bridge;
  }
  return fake;
}

/**
 * Installs the fake in every page `page` opens from now on (call before page.goto). The desktop's
 * cloud-backup prompt greets a first start and would cover what a test looks at; a page starts as
 * a device that already skipped it unless `cloudPrompt` is true.
 */
export async function injectFakeHost(page, answers = {}, { cloudPrompt = false } = {}) {
  if (!cloudPrompt) {
    await page.addInitScript(() => {
      if (localStorage.getItem('tessaline-cloud-prompt-dismissed') === null) {
        localStorage.setItem('tessaline-cloud-prompt-dismissed', 'skipped');
        localStorage.setItem('tessaline-cloud-prompt-version', '0.3.1');
      }
    });
  }
  await page.addInitScript(fakeHostBridge, answers);
}
