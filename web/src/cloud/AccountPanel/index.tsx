// The account window: signing in or up, password reset, the account with its second factor, and
// a sign-in waiting for that factor. All account state is `useAuth`'s; this holds only what is
// being typed, which view is open, and the invisible reCAPTCHA verifier that SMS codes need.
import { useCallback, useEffect, useRef, useState, type ReactNode } from 'react';
import { DialogFrame } from '../../ui';
import { friendlyAuthError, MFA_REQUIRED } from '../auth-text';
import { loadGateway, type Verifier } from '../gateway';
import type { AccountPanelProps } from '../tool-props';
import { AccountView } from './AccountView';
import { MfaSetupView, MfaSignInView } from './MfaViews';
import { ResetView } from './ResetView';
import { SignInView, type FormMode } from './SignInView';
import '../cloud.css';

type Mode = FormMode | 'forgot-password';

/**
 * The verifier lives while `need` holds, one per `round`: a used verifier does not answer a
 * second time, so each sent code gets a fresh one. A dropped one is cleared, because a new one
 * cannot be made on an element that still holds the old one.
 */
function useVerifier(need: boolean, round: number, host: React.RefObject<HTMLDivElement | null>): Verifier | null {
  const [verifier, setVerifier] = useState<Verifier | null>(null);
  // biome-ignore lint/correctness/useExhaustiveDependencies: a new round asks for a fresh verifier, though the effect does not read it
  useEffect(() => {
    const element = host.current;
    if (!need || !element) return;
    let made: Verifier | null = null;
    let live = true;
    loadGateway().then(
      (gw) => {
        if (!live) return;
        made = gw.createVerifier(element);
        setVerifier(made);
      },
      () => {},
    );
    return () => {
      live = false;
      made?.clear();
      setVerifier(null);
    };
  }, [need, round, host]);
  return verifier;
}

export function AccountPanel(props: AccountPanelProps) {
  const { user, authError, mfaResolver, mfaVerificationId } = props;
  const [mode, setMode] = useState<Mode>('sign-in');
  const [localError, setLocalError] = useState<string | null>(null);
  const [setupOpen, setSetupOpen] = useState(false);
  const [step, setStep] = useState<'phone' | 'code'>('phone');
  const [phone, setPhone] = useState('');
  const [enrolCode, setEnrolCode] = useState('');
  const [codeRequested, setCodeRequested] = useState(false);
  const host = useRef<HTMLDivElement>(null);
  const setupShown = setupOpen && user !== null;
  const [round, setRound] = useState(0);
  const verifier = useVerifier(setupShown || mfaResolver !== null, round, host);
  const nextRound = useCallback(() => setRound((r) => r + 1), []);

  // A pending second-factor sign-in sends its code by itself, once per request.
  useEffect(() => {
    if (!mfaResolver || codeRequested || !verifier) return;
    setCodeRequested(true);
    void props.onSendMfaSignInCode(verifier).finally(nextRound);
  }, [mfaResolver, codeRequested, verifier, props.onSendMfaSignInCode, nextRound]);

  const changeMode = (next: Mode) => {
    setMode(next);
    setLocalError(null);
  };
  const closeSetup = () => {
    setSetupOpen(false);
    setStep('phone');
  };

  const sendEnrolCode = async () => {
    if (!verifier) return;
    setLocalError(null);
    const sent = await props.onStartMfaEnrollment(phone, verifier);
    nextRound();
    if (sent) setStep('code');
  };
  const verifyEnrolCode = async () => {
    setLocalError(null);
    if (!(await props.onCompleteMfaEnrollment(enrolCode))) return;
    closeSetup();
    setPhone('');
    setEnrolCode('');
  };
  const verifySignInCode = async (code: string) => {
    setLocalError(null);
    await props.onCompleteMfaSignIn(code);
    setCodeRequested(false);
  };
  const disableMfa = async () => {
    if (await props.ask('Are you sure you want to disable two-factor authentication?')) await props.onUnenrollMfa();
  };

  const shownError = localError ?? (authError && authError !== MFA_REQUIRED ? friendlyAuthError(authError) : null);
  const close = { label: 'Close', onClick: props.onClose };
  let title: string;
  let button = close;
  let body: ReactNode;
  if (mfaResolver && mfaVerificationId) {
    title = 'Two-Factor Authentication';
    body = <MfaSignInView onVerify={verifySignInCode} />;
  } else if (user && setupShown) {
    title = 'Set Up Two-Factor Auth';
    button = { label: 'Back', onClick: closeSetup };
    body = (
      <MfaSetupView
        step={step}
        phone={phone}
        onPhone={setPhone}
        code={enrolCode}
        onCode={setEnrolCode}
        onSend={() => void sendEnrolCode()}
        onVerify={() => void verifyEnrolCode()}
      />
    );
  } else if (user) {
    title = 'Your Account';
    body = (
      <AccountView
        user={user}
        emailJustVerified={props.emailJustVerified}
        hasMfa={props.hasMfa}
        onResendVerification={props.onResendVerification}
        onEnableMfa={() => setSetupOpen(true)}
        onDisableMfa={() => void disableMfa()}
        onSignOut={props.onSignOut}
      />
    );
  } else if (mode === 'forgot-password') {
    title = 'Reset Password';
    body = (
      <ResetView
        onLocalError={setLocalError}
        onResetPassword={props.onResetPassword}
        onBack={() => changeMode('sign-in')}
      />
    );
  } else {
    title = mode === 'sign-up' ? 'Create Account' : 'Sign In';
    body = (
      <SignInView
        mode={mode}
        onMode={changeMode}
        onLocalError={setLocalError}
        onSignInEmail={props.onSignInEmail}
        onSignUpEmail={props.onSignUpEmail}
        onSignInGoogle={props.onSignInGoogle}
        onSignInApple={props.onSignInApple}
        providersAvailable={props.providersAvailable}
      />
    );
  }

  return (
    <DialogFrame
      title={title}
      layer="window"
      className="account-panel"
      modal
      header={{ closeText: button.label, closeClassName: 'btn btn-sm', onButton: button.onClick }}
      bodyClassName="account-body"
      onClose={props.onClose}
    >
      {body}
      {shownError && (
        <p className="account-error" role="alert">
          {shownError}
        </p>
      )}
      {(setupShown || mfaResolver) && <div ref={host} className="account-recaptcha" />}
    </DialogFrame>
  );
}

export default AccountPanel;
