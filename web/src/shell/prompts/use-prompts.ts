// The first-visit and unsaved-work prompts of the root: the welcome card, the fabric sign-in hint,
// the warning on leaving design mode, the browser's leave guard and the desktop's cloud-backup prompt.
import { useCallback, useEffect, useState } from 'react';
import {
  CLOUD_PROMPT_DISMISSED_KEY,
  CLOUD_PROMPT_VERSION,
  CLOUD_PROMPT_VERSION_KEY,
  WELCOMED_KEY,
  cloudPromptWanted,
  readKey,
  writeKey,
} from './prompt-rules';

export interface PromptInputs {
  desktop: boolean;
  /** Null while signed out. */
  uid: string | null;
  /** True while the sign-in state is not known yet. */
  accountLoading: boolean;
  /** Whether sign-in is part of this build: a backup offer must lead somewhere. */
  signInAvailable: boolean;
  content: boolean;
  blockCount: number;
  fabricCount: number;
  openCloudPrompt: () => void;
}

export interface Prompts {
  showWelcome: boolean;
  closeWelcome: () => void;
  /** Set by "Continue Without Saving" and "dismiss"; lasts as long as the page. */
  hintDismissed: boolean;
  dismissHint: () => void;
  showSignInHint: boolean;
}

export function useLeaveGuard(active: boolean, blockCount: number, fabricCount: number): void {
  // Installed again whenever what calls for it changes.
  // biome-ignore lint/correctness/useExhaustiveDependencies: the counts re-install the guard on purpose
  useEffect(() => {
    if (!active) return;
    const guard = (e: BeforeUnloadEvent) => {
      e.preventDefault();
      e.returnValue = '';
    };
    window.addEventListener('beforeunload', guard);
    return () => window.removeEventListener('beforeunload', guard);
  }, [active, blockCount, fabricCount]);
}

function useCloudPrompt(p: PromptInputs): void {
  const { desktop, uid, accountLoading, signInAvailable, openCloudPrompt } = p;
  // biome-ignore lint/correctness/useExhaustiveDependencies: judged at start and whenever the user changes
  useEffect(() => {
    if (!desktop || !signInAvailable || accountLoading || uid !== null) return;
    if (cloudPromptWanted(readKey(CLOUD_PROMPT_DISMISSED_KEY), readKey(CLOUD_PROMPT_VERSION_KEY))) openCloudPrompt();
  }, [desktop, signInAvailable, accountLoading, uid]);
}

export function usePrompts(p: PromptInputs): Prompts {
  const [welcomed, setWelcomed] = useState(() => readKey(WELCOMED_KEY) !== null);
  const [hintDismissed, setHintDismissed] = useState(false);
  const closeWelcome = useCallback(() => {
    setWelcomed(true);
    writeKey(WELCOMED_KEY, '1');
  }, []);
  const dismissHint = useCallback(() => setHintDismissed(true), []);
  const signedOut = p.uid === null;
  useLeaveGuard(!p.desktop && signedOut && p.content, p.blockCount, p.fabricCount);
  useCloudPrompt(p);
  return {
    showWelcome: !welcomed && p.blockCount === 0,
    closeWelcome,
    hintDismissed,
    dismissHint,
    showSignInHint: !p.desktop && signedOut && !hintDismissed && p.content,
  };
}

export function skipCloudPrompt(): void {
  writeKey(CLOUD_PROMPT_DISMISSED_KEY, 'skipped');
  writeKey(CLOUD_PROMPT_VERSION_KEY, CLOUD_PROMPT_VERSION);
}

export function neverCloudPrompt(): void {
  writeKey(CLOUD_PROMPT_DISMISSED_KEY, 'never');
}
