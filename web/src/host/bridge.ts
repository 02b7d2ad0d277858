// The one gateway to the desktop host. Nothing else in the page reads the bridge object.

/** Per-call options; `headers` carry values that travel beside a raw byte body. */
export interface InvokeOptions {
  headers?: Record<string, string>;
}

/** Arguments are a JSON object, or raw bytes for commands that take a body. */
export type InvokeArgs = Record<string, unknown> | Uint8Array;

/** A progress channel: handed to the host inside a call's arguments; messages reach `onmessage` in order. */
export interface HostChannel {
  readonly id: number;
  onmessage: (message: unknown) => void;
}

export interface HostBridge {
  invoke(command: string, args?: InvokeArgs, options?: InvokeOptions): Promise<unknown>;
  Channel?: new (onmessage?: (message: unknown) => void) => HostChannel;
  unregisterCallback?(id: number): void;
}

declare global {
  interface Window {
    __HOST_BRIDGE__?: HostBridge;
  }
}

// A bridge put in by `setHostBridge` (unit tests install the recording fake this way); null
// means the host's own object on the window.
let installed: HostBridge | null = null;

/** Puts a bridge in place of the host's (a fake for tests); null goes back to the host's own. */
export function setHostBridge(replacement: HostBridge | null): void {
  installed = replacement;
}

function bridge(): HostBridge | undefined {
  if (installed) return installed;
  return typeof window === 'undefined' ? undefined : window.__HOST_BRIDGE__;
}

/** True inside the desktop host: the host puts its bridge object on the window before any script. */
export function isDesktopHost(): boolean {
  return bridge() !== undefined;
}

/** Calls a host command; rejects with the host's error text. */
export function invoke<T = unknown>(command: string, args: InvokeArgs = {}, options?: InvokeOptions): Promise<T> {
  const b = bridge();
  if (!b) return Promise.reject(new Error('Not running in the desktop host'));
  return (options ? b.invoke(command, args, options) : b.invoke(command, args)) as Promise<T>;
}

/** Host replies that carry file bytes may arrive as an ArrayBuffer, a typed array or a list of numbers. */
export function bytesToText(reply: unknown): string {
  if (typeof reply === 'string') return reply;
  let bytes: Uint8Array;
  if (reply instanceof Uint8Array) bytes = reply;
  else if (reply instanceof ArrayBuffer) bytes = new Uint8Array(reply);
  else if (Array.isArray(reply)) bytes = Uint8Array.from(reply as number[]);
  else if (reply == null) return '';
  else throw new Error('Unexpected reply from the host');
  return new TextDecoder('utf-8').decode(bytes);
}

/** A channel for a command's progress messages; `close` stops its delivery once the command is done. */
export function openChannel(onmessage: (message: unknown) => void): { channel: HostChannel; close(): void } {
  const b = bridge();
  if (!b?.Channel) throw new Error('The desktop host offers no progress channels');
  const channel = new b.Channel(onmessage);
  return { channel, close: () => b.unregisterCallback?.(channel.id) };
}
