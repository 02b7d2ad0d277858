// When the shell greets, warns and offers backup. The three keys below are the only ones the shell
// keeps in the page's storage; they go through the model's device gateway like every stored value.
import { device, type Fabric, type Wall } from '../../model';
import type { AppMode } from '../modes';

export const WELCOMED_KEY = 'tessaline-welcomed';
export const CLOUD_PROMPT_DISMISSED_KEY = 'tessaline-cloud-prompt-dismissed';
export const CLOUD_PROMPT_VERSION_KEY = 'tessaline-cloud-prompt-version';
/** "Skip for Now" holds only while the stored version equals this one. */
export const CLOUD_PROMPT_VERSION = '0.3.1';

/** At least one fabric, or a placed block with a template. */
export function hasContent(wall: Pick<Wall, 'blocks'>, fabrics: readonly Fabric[]): boolean {
  return fabrics.length > 0 || wall.blocks.some((b) => Boolean(b.templateId));
}

/** A stored text, or null where storage is refused: the prompts then behave as on a new device. */
export function readKey(key: string): string | null {
  try {
    return device().kv.getItem(key);
  } catch {
    return null;
  }
}

/** A full or refused storage only means the prompt may come back; nothing else depends on it. */
export function writeKey(key: string, value: string): void {
  try {
    device().kv.setItem(key, value);
  } catch (error) {
    console.warn('Could not keep a prompt choice:', key, error);
  }
}

export function cloudPromptWanted(dismissed: string | null, version: string | null): boolean {
  if (dismissed === 'never') return false;
  return dismissed === null || version !== CLOUD_PROMPT_VERSION;
}

export interface LeaveCheck {
  from: AppMode;
  to: AppMode;
  signedIn: boolean;
  hintDismissed: boolean;
  content: boolean;
}

/** Choosing "Finish" or "Appliqué" from design mode, signed out, with work not yet waved off. */
export function warnsOnModeChange(c: LeaveCheck): boolean {
  return c.from === 'design' && c.to !== 'design' && !c.signedIn && !c.hintDismissed && c.content;
}
