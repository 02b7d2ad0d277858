// Asking the cloud adviser. A request is recorded as sent only once it has been answered, so a
// failure (signed out, offline, refused) can be retried with the same design by pressing again;
// until then the failure's message is kept for the panel to show.
import { tipsFromReply } from './advice';
import type { CoachAdviceRequest, CoachTip } from './types';

export const AI_FAILED_TEXT = 'The AI Coach could not answer just now. Please try again.';
const MAX_ERROR_TEXT = 200;

export interface AdviceState {
  aiTips: CoachTip[];
  aiLoading: boolean;
  /** The last failure's message, until the next request. */
  aiError: string | null;
  /** JSON text of the design signature of the last answered request; empty at first. */
  lastSignature: string;
}

export const INITIAL_ADVICE: AdviceState = { aiTips: [], aiLoading: false, aiError: null, lastSignature: '' };

export interface AdviceDeps {
  call(request: CoachAdviceRequest): Promise<unknown>;
  now(): number;
  log(...args: unknown[]): void;
}

/** The failure's own message for the panel, without the HTTP status the cloud client appends. */
function failureText(error: unknown): string {
  const raw = (error as { message?: unknown } | null)?.message;
  const message = typeof raw === 'string' ? raw.replace(/\s*\[\d{3}\]$/, '').trim() : '';
  if (!message) return AI_FAILED_TEXT;
  return message.length > MAX_ERROR_TEXT ? `${message.slice(0, MAX_ERROR_TEXT)}…` : message;
}

export interface AdviceSession {
  readonly state: AdviceState;
  /** Sends the request unless the same request text was answered last; resolves when settled. */
  ask(request: CoachAdviceRequest, signature: string): Promise<void>;
}

export function createAdviceSession(deps: AdviceDeps, publish: (state: AdviceState) => void): AdviceSession {
  let state = INITIAL_ADVICE;
  let lastRequest = '';
  const set = (patch: Partial<AdviceState>) => {
    state = { ...state, ...patch };
    publish(state);
  };
  return {
    get state() {
      return state;
    },
    async ask(request, signature) {
      set({ aiLoading: true, aiError: null });
      try {
        const text = JSON.stringify(request);
        if (text === lastRequest) return;
        const reply = await deps.call(request);
        const aiTips = tipsFromReply(reply, deps.now());
        lastRequest = text;
        set({ aiTips, lastSignature: signature });
      } catch (error) {
        deps.log('AI Coach error:', error);
        set({ aiError: failureText(error) });
      } finally {
        set({ aiLoading: false });
      }
    },
  };
}

/** Whether the AI tips still describe the design: true also while asking makes no sense. */
export function isAiStale(enabled: boolean, blockCount: number, signature: string, lastSignature: string): boolean {
  return !(enabled && blockCount > 0 && signature !== lastSignature);
}
