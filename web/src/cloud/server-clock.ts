// The server's clock as seen from this device. The rules take a record's time only within five
// minutes of the server's, so every time the cloud stores is the device clock corrected by the
// difference learned from the server when a user signs in. A write refused all the same is
// checked against a fresh reading: when the device clock is the cause, the user is told so (a
// retry can never help otherwise), and the fresh difference is kept for the next write.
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

/**
 * Reads the server's clock (the issue time of a freshly made sign-in token, whole seconds, so the
 * middle of that second) against the middle of the request here, and keeps the difference. Null
 * when it cannot be read (signed out, offline); the difference learned before stays.
 */
export async function learnServerClock(gw: CloudGateway, deviceNow = Date.now): Promise<ClockReading | null> {
  const before = deviceNow();
  let issued: number | null;
  try {
    issued = await gw.serverTime();
  } catch {
    return null;
  }
  if (issued === null || !Number.isFinite(issued)) return null;
  const device = (before + deviceNow()) / 2;
  const server = issued + 500;
  offsetMs = Math.round(server - device);
  return { server, device };
}

export const clockText = (minutes: number) =>
  `Your device clock is ${minutes} minutes off; set it right and try again.`;

/** A write the database refused (the rules), as opposed to one that never arrived. */
const isRefusal = (error: unknown) => (error as { code?: unknown } | null)?.code === 'permission-denied';

/**
 * After a failed write that carried the time `stamp`: the words for the user when the rules
 * refused it because the device clock put the stamp outside the server's window, else null (the
 * failure had another cause, or the server's clock could not be read). A fresh difference is
 * kept either way, so a stale one never refuses the next write.
 */
export async function clockRefusal(gw: CloudGateway, stamp: number, error: unknown): Promise<string | null> {
  if (!isRefusal(error)) return null;
  const reading = await learnServerClock(gw);
  if (!reading || Math.abs(stamp - reading.server) <= CLOCK_WINDOW_MS) return null;
  const off = Math.abs(reading.device - reading.server);
  return off > CLOCK_WINDOW_MS ? clockText(Math.round(off / 60_000)) : null;
}
