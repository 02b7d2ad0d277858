// Every account operation over the gateway, and the state each leaves behind. Plain functions
// over a state setter, so the rules (when `error` clears, the fallback texts, which results are
// false or null) are tested without React; `useAuth` only holds the state.
import { MFA_REQUIRED } from './auth-text';
import { errorText, type CloudGateway, type MfaResolver, type Provider, type Verifier } from './gateway';
import type { AuthUser } from './tool-props';

export interface AuthState {
  user: AuthUser | null;
  loading: boolean;
  error: string | null;
  emailJustVerified: boolean;
  mfaResolver: MfaResolver | null;
  mfaVerificationId: string | null;
}

export const INITIAL_AUTH: AuthState = {
  user: null,
  loading: true,
  error: null,
  emailJustVerified: false,
  mfaResolver: null,
  mfaVerificationId: null,
};

export interface AuthContext {
  gateway: () => Promise<CloudGateway>;
  set: (patch: Partial<AuthState>) => void;
  get: () => AuthState;
  desktop: boolean;
  continueUrl: string;
}

/** Code of the refusal of Google and Apple inside the desktop host, where neither can run. */
export const DESKTOP_PROVIDER_ERROR = 'auth/desktop-provider-sign-in';

export function authOperations(ctx: AuthContext) {
  const { gateway, set, get } = ctx;

  /** A sign-in failure: a second-factor requirement keeps its resolver; anything else its text. */
  async function signInFailed(gw: CloudGateway, error: unknown): Promise<void> {
    if ((error as { code?: string })?.code === `auth/${MFA_REQUIRED}`) {
      const resolver = gw.mfaResolverFrom(error);
      if (resolver) {
        set({ mfaResolver: resolver, error: MFA_REQUIRED });
        return;
      }
    }
    set({ error: errorText(error, 'Sign in failed') });
  }

  async function withProvider(provider: Provider): Promise<void> {
    set({ error: null });
    // Inside the desktop host the page's origin is the host's own scheme, where neither the
    // pop-up nor the redirect can finish: say so instead of opening anything.
    if (ctx.desktop) {
      set({ error: `${DESKTOP_PROVIDER_ERROR}: sign in with email in the desktop app` });
      return;
    }
    let gw: CloudGateway | null = null;
    try {
      gw = await gateway();
      await gw.signInWithPopup(provider);
    } catch (error) {
      if (gw) await signInFailed(gw, error);
      else set({ error: errorText(error, 'Sign in failed') });
    }
  }

  async function mfaStep<T>(run: (gw: CloudGateway) => Promise<T>, fallback: string, failed: T): Promise<T> {
    try {
      return await run(await gateway());
    } catch (error) {
      set({ error: errorText(error, fallback) });
      return failed;
    }
  }

  return {
    signInWithGoogle: () => withProvider('google'),
    signInWithApple: () => withProvider('apple'),

    async signInWithEmail(email: string, password: string): Promise<void> {
      set({ error: null });
      let gw: CloudGateway | null = null;
      try {
        gw = await gateway();
        await gw.signInWithEmail(email, password);
      } catch (error) {
        if (gw) await signInFailed(gw, error);
        else set({ error: errorText(error, 'Sign in failed') });
      }
    },

    async signUpWithEmail(email: string, password: string, displayName?: string): Promise<void> {
      set({ error: null });
      try {
        const gw = await gateway();
        await gw.createAccount(email, password);
        if (displayName) {
          await gw.setDisplayName(displayName);
          // The sign-in report came before the name was written: hand out the named user.
          set({ user: gw.currentUser() });
        }
        await gw.sendVerification(ctx.continueUrl);
      } catch (error) {
        set({ error: errorText(error, 'Sign up failed') });
      }
    },

    async resendVerification(): Promise<boolean> {
      const user = get().user;
      if (!user?.email || user.emailVerified) return false;
      try {
        await (await gateway()).sendVerification(ctx.continueUrl);
        return true;
      } catch {
        return false;
      }
    },

    async resetPassword(email: string): Promise<boolean> {
      set({ error: null });
      try {
        await (await gateway()).sendPasswordReset(email);
      } catch {
        // One neutral answer either way, so nobody learns whether an account exists.
      }
      return true;
    },

    async signOut(): Promise<void> {
      try {
        await (await gateway()).signOut();
      } catch {
        // Nothing the user could do about it; the sign-in state report tells the truth.
      }
    },

    startMfaEnrollment(phoneNumber: string, verifier: Verifier): Promise<string | null> {
      if (!get().user) return Promise.resolve(null);
      return mfaStep(
        async (gw) => {
          const id = await gw.startMfaEnrollment(phoneNumber, verifier);
          set({ mfaVerificationId: id });
          return id;
        },
        'MFA enrollment failed',
        null,
      );
    },

    completeMfaEnrollment(code: string): Promise<boolean> {
      const id = get().mfaVerificationId;
      if (!id) return Promise.resolve(false);
      return mfaStep(
        async (gw) => {
          await gw.completeMfaEnrollment(id, code);
          set({ mfaVerificationId: null, user: gw.currentUser() });
          return true;
        },
        'MFA enrollment failed',
        false,
      );
    },

    sendMfaSignInCode(verifier: Verifier): Promise<boolean> {
      const resolver = get().mfaResolver;
      if (!resolver) return Promise.resolve(false);
      return mfaStep(
        async (gw) => {
          set({ mfaVerificationId: await gw.sendMfaSignInCode(resolver, verifier) });
          return true;
        },
        'Failed to send MFA code',
        false,
      );
    },

    completeMfaSignIn(code: string): Promise<boolean> {
      const { mfaResolver, mfaVerificationId } = get();
      if (!mfaResolver || !mfaVerificationId) return Promise.resolve(false);
      return mfaStep(
        async (gw) => {
          await gw.completeMfaSignIn(mfaResolver, mfaVerificationId, code);
          set({ mfaResolver: null, mfaVerificationId: null });
          return true;
        },
        'MFA verification failed',
        false,
      );
    },

    unenrollMfa(): Promise<boolean> {
      if (!get().user) return Promise.resolve(false);
      return mfaStep(
        async (gw) => {
          await gw.unenrollFirstFactor();
          set({ user: gw.currentUser() });
          return true;
        },
        'Failed to disable MFA',
        false,
      );
    },
  };
}

export type AuthOperations = ReturnType<typeof authOperations>;
