// The design store's scope follows the signed-in user, except that signing in from a signed-out
// browser keeps the design on screen: it is written to the new scope when that holds none, else
// the user chooses which design to keep and the other is kept as a device project.
import { useEffect, useRef, useState } from 'react';
import { deviceProjects, type AuthUser } from '../../cloud';
import { loadCurrentDesign, saveCurrentDesign, type ProjectState } from '../../model';
import { ask } from '../../ui';

export const KEEP_QUESTION =
  'Your account already has a saved design. Keep the design on screen? ' +
  'OK keeps it; Cancel opens the saved one. The other is kept under Projects on this device.';
export const SET_ASIDE_SCREEN = 'Design from before sign-in';
export const SET_ASIDE_STORED = 'Account design replaced at sign-in';

export function hasContent(design: ProjectState | null): boolean {
  return !!design && (design.fabrics.length > 0 || design.wall.blocks.some((b) => !!b.templateId));
}

export type CarryOver = 'switch' | 'carry' | 'choose';

/** What signing in does with the design on screen and the one stored for the user. */
export function carryOverPlan(onScreen: ProjectState, stored: ProjectState | null): CarryOver {
  if (!hasContent(onScreen)) return 'switch';
  return hasContent(stored) ? 'choose' : 'carry';
}

interface CarryOverDeps {
  load: typeof loadCurrentDesign;
  save: typeof saveCurrentDesign;
  keepOnDevice: (name: string, design: ProjectState) => Promise<unknown>;
  ask: (question: string) => Promise<boolean>;
}

const DEPS: CarryOverDeps = {
  load: loadCurrentDesign,
  save: saveCurrentDesign,
  keepOnDevice: (name, d) => deviceProjects.saveDeviceProject(name, d.wall, d.fabrics),
  ask,
};

/** Puts the right design in the user's scope before the store switches to it. */
export async function carryOver(uid: string, onScreen: ProjectState, deps: CarryOverDeps = DEPS): Promise<void> {
  const stored = hasContent(onScreen) ? await deps.load(uid) : null;
  const plan = carryOverPlan(onScreen, stored);
  if (plan === 'switch') return;
  if (plan === 'carry') {
    await deps.save(onScreen.wall, onScreen.fabrics, uid);
    return;
  }
  const keepScreen = await deps.ask(KEEP_QUESTION);
  const [kept, setAside, name] = keepScreen
    ? [onScreen, stored as ProjectState, SET_ASIDE_STORED]
    : [stored as ProjectState, onScreen, SET_ASIDE_SCREEN];
  // The design given up is kept first; if that fails, nothing is overwritten.
  await deps.keepOnDevice(name, setAside);
  if (kept === onScreen) await deps.save(onScreen.wall, onScreen.fabrics, uid);
}

/**
 * The scope for the design store. `design` reads the design on screen; the scope given out lags
 * the user while a signed-out browser's design is carried over.
 */
export function useSignInScope(user: AuthUser | null, design: () => ProjectState, desktop: boolean): string | null {
  const uid = user?.uid ?? null;
  const [scope, setScope] = useState<string | null>(null);
  const scopeRef = useRef(scope);
  scopeRef.current = scope;
  const designRef = useRef(design);
  designRef.current = design;

  useEffect(() => {
    let live = true;
    if (desktop || uid === null || scopeRef.current !== null) {
      setScope(uid);
      return;
    }
    // When the carrying over fails, the store stays where it is: switching would put the stored
    // design over the one on screen, which nothing has kept.
    carryOver(uid, designRef.current()).then(
      () => live && setScope(uid),
      (error) => console.warn('Keeping the design at sign-in failed:', error),
    );
    return () => {
      live = false;
    };
  }, [uid, desktop]);

  return scope;
}
