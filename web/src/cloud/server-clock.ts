// The server's clock as seen from this device. The rules take a record's time only within five
// minutes of the server's, so every time the cloud stores is the device clock corrected by the
// difference learned from the server when a user signs in. A write refused all the same is
// checked against a fresh reading: when the device clock is the cause, the user is told so (a
// retry can never help otherwise).
import type { CloudGateway } from './cloud-gateway';

/** How far a stored time may lie from the server's (the rules' window). */
export const CLOCK_WINDOW_MS = 5 * 60_000;

export interface ClockReading {
  /** The server's time at the reading. */
  server: number;
  /** This device's clock at the same moment. */
  device: number;
}

let offsetMs = 0;

/** The server's time now, as well as this device knows it. */
export const serverNow = (): number => Date.now() + offsetMs;

/** Tests: forgets what was learned. */
export function resetServerClock(offset = 0): void {
  offsetMs = offset;
}

/** Reads the server's clock (the issue time of a freshly made sign-in token, whole seconds, so the middle of that second) against the middle of the request here. */
async function readServerClock(gw: CloudGateway, deviceNow: () => number): Promise<ClockReading | null> {
  const before = deviceNow();
  let issued: number | null;
  try {
    issued = await gw.serverTime();
  } catch {
    return null;
  }
  if (issued === null || !Number.isFinite(issued)) return null;
  return { server: issued + 500, device: (before + deviceNow()) / 2 };
}

const keep = (reading: ClockReading) => {
  offsetMs = Math.round(reading.server - reading.device);
};

/** Learns the difference to the server's clock; null when it cannot be read (signed out, offline), the one learned before staying. */
export async function learnServerClock(gw: CloudGateway, deviceNow = Date.now): Promise<ClockReading | null> {
  const reading = await readServerClock(gw, deviceNow);
  if (reading) keep(reading);
  return reading;
}

export const clockText = (minutes: number) =>
  `Your device clock is ${minutes} minutes off; set it right and try again.`;

/** A write the database refused (the rules), as opposed to one that never arrived. */
const isRefusal = (error: unknown) => (error as { code?: unknown } | null)?.code === 'permission-denied';

/**
 * After a failed write that carried the time `stamp`: the words for the user when the rules
 * refused it because the device clock is more than the window off the server's, else null (the
 * failure had another cause, or the server's clock could not be read). The difference learned at
 * sign-in stays while the device clock is off, so the words hold until it is set right; when the
 * device clock is right and only the learned difference went stale (the clock was set right since
 * sign-in), the fresh one is kept and the next try goes through.
 */
export async function clockRefusal(gw: CloudGateway, stamp: number, error: unknown): Promise<string | null> {
  if (!isRefusal(error)) return null;
  const reading = await readServerClock(gw, Date.now);
  if (!reading || Math.abs(stamp - reading.server) <= CLOCK_WINDOW_MS) return null;
  const off = Math.abs(reading.device - reading.server);
  if (off > CLOCK_WINDOW_MS) return clockText(Math.round(off / 60_000));
  keep(reading);
  return null;
}
