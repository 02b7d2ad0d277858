// The coach's one call to the cloud: the adviser function, through the gateway.
import { loadGateway } from './gateway';

/** Sends the coach's request to "getCoachAdvice" and resolves with the reply's data. */
export async function askCoachAdvice(request: unknown): Promise<unknown> {
  const gateway = await loadGateway();
  return gateway.getCoachAdvice(request);
}
