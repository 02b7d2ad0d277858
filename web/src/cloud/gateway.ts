// The one way to the cloud backend. The SDK lives in its own chunk (`sdk.ts`), loaded on first
// use, so the wall's first paint never waits for it. Tests put a recording fake in its place.
import type { CloudError, CloudGateway } from './cloud-gateway';

export type * from './cloud-gateway';

let override: CloudGateway | null = null;
let loading: Promise<CloudGateway> | null = null;

/** The gateway, loading the SDK chunk on first call. */
export function loadGateway(): Promise<CloudGateway> {
  if (override) return Promise.resolve(override);
  if (!loading) {
    loading = import('./sdk').then((m) => m.createSdkGateway());
    loading.catch(() => {
      loading = null;
    });
  }
  return loading;
}

/** Tests: puts a fake in place of the SDK (null goes back to the SDK). */
export function setGateway(gateway: CloudGateway | null): void {
  override = gateway;
  loading = null;
}

/** The failure's message and code as one text, as the account panel reads them. */
export function errorText(error: unknown, fallback: string): string {
  const e = (error ?? {}) as CloudError;
  const message = typeof e.message === 'string' && e.message ? e.message : '';
  if (!message) return e.code ? `${fallback} (${e.code})` : fallback;
  return e.code && !message.includes(e.code.replace(/^auth\//, '')) ? `${message} (${e.code})` : message;
}
