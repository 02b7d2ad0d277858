// The account as the shell uses it: the header's button text, and the account window's props
// built from the account hook.
import type { AccountPanelProps, Auth, AuthUser } from '../../cloud';
import { isDesktopHost } from '../../host';
import { ask } from '../../ui';

export interface AccountState {
  user: AuthUser | null;
  /** True while the sign-in state is not known yet. */
  loading: boolean;
}

/** The header's account button text: the first word of the display name, or "Account". */
export function accountButtonLabel(user: Pick<AuthUser, 'displayName'>): string {
  const first = (user.displayName ?? '').trim().split(/\s+/)[0];
  return first || 'Account';
}

/** The account window's props: every operation and state of the hook; signing out also closes it. */
export function accountPanelProps(auth: Auth, onClose: () => void): AccountPanelProps {
  return {
    user: auth.user,
    onSignInGoogle: auth.signInWithGoogle,
    onSignInApple: auth.signInWithApple,
    onSignInEmail: auth.signInWithEmail,
    onSignUpEmail: auth.signUpWithEmail,
    onResetPassword: auth.resetPassword,
    onSignOut: () => {
      void auth.signOut().then(onClose);
    },
    onClose,
    authError: auth.error,
    onResendVerification: auth.resendVerification,
    emailJustVerified: auth.emailJustVerified,
    hasMfa: auth.hasMfa,
    mfaResolver: auth.mfaResolver,
    mfaVerificationId: auth.mfaVerificationId,
    onStartMfaEnrollment: auth.startMfaEnrollment,
    onCompleteMfaEnrollment: auth.completeMfaEnrollment,
    onCompleteMfaSignIn: auth.completeMfaSignIn,
    onSendMfaSignInCode: auth.sendMfaSignInCode,
    onUnenrollMfa: auth.unenrollMfa,
    providersAvailable: !isDesktopHost(),
    ask: (question) => ask(question),
  };
}
