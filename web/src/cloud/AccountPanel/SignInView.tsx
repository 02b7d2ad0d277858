import { useState, type FormEvent } from 'react';
import { sanitizeDisplayName, signUpProblem } from '../auth-text';
import { AppleMark, GoogleMark } from './marks';

export type FormMode = 'sign-in' | 'sign-up';

interface SignInViewProps {
  mode: FormMode;
  onMode(mode: FormMode | 'forgot-password'): void;
  onLocalError(text: string | null): void;
  onSignInEmail(email: string, password: string): Promise<void>;
  onSignUpEmail(email: string, password: string, displayName?: string): Promise<void>;
  onSignInGoogle(): Promise<void>;
  onSignInApple(): Promise<void>;
  providersAvailable: boolean;
}

const DESKTOP_PROVIDERS = 'In the desktop app, sign in with email';

/** Signed out: the provider buttons and the e-mail form, for signing in or creating an account. */
export function SignInView(props: SignInViewProps) {
  const { mode, onLocalError } = props;
  const [displayName, setDisplayName] = useState('');
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const [confirm, setConfirm] = useState('');
  const signUp = mode === 'sign-up';

  const submit = (e: FormEvent) => {
    e.preventDefault();
    onLocalError(null);
    if (!email || !password) return;
    if (!signUp) {
      void props.onSignInEmail(email, password);
      return;
    }
    const problem = signUpProblem(password, confirm);
    if (problem) {
      onLocalError(problem);
      return;
    }
    const name = sanitizeDisplayName(displayName);
    void props.onSignUpEmail(email, password, name || undefined);
  };

  const provider = (run: () => Promise<void>) =>
    props.providersAvailable ? { onClick: () => void run() } : { disabled: true, title: DESKTOP_PROVIDERS };

  return (
    <>
      <p className="account-intro">
        {signUp
          ? 'Create your free Tessaline account to save projects and sync across devices.'
          : 'Sign in to save your projects to the cloud and sync across devices.'}
      </p>
      <div className="account-social-buttons">
        <button type="button" className="btn btn-social btn-google" {...provider(props.onSignInGoogle)}>
          <GoogleMark /> Google
        </button>
        <button type="button" className="btn btn-social btn-apple" {...provider(props.onSignInApple)}>
          <AppleMark /> Apple
        </button>
      </div>
      <div className="account-divider">
        <span>or</span>
      </div>
      <form className="account-email-form" noValidate onSubmit={submit}>
        {signUp && (
          <input
            className="account-input"
            placeholder="Display name (optional)"
            maxLength={50}
            value={displayName}
            onChange={(e) => setDisplayName(e.target.value)}
          />
        )}
        <input
          className="account-input"
          type="email"
          placeholder="Email address"
          required
          autoComplete="email"
          value={email}
          onChange={(e) => setEmail(e.target.value)}
        />
        <input
          className="account-input"
          type="password"
          placeholder="Password"
          required
          minLength={8}
          autoComplete={signUp ? 'new-password' : 'current-password'}
          value={password}
          onChange={(e) => setPassword(e.target.value)}
        />
        {signUp && (
          <input
            className="account-input"
            type="password"
            placeholder="Confirm password"
            required
            minLength={8}
            autoComplete="new-password"
            value={confirm}
            onChange={(e) => setConfirm(e.target.value)}
          />
        )}
        <button type="submit" className="btn btn-primary account-submit">
          {signUp ? 'Create Account' : 'Sign In'}
        </button>
      </form>
      {!signUp && (
        <button type="button" className="account-toggle-mode" onClick={() => props.onMode('forgot-password')}>
          Forgot your password?
        </button>
      )}
      <button
        type="button"
        className="account-toggle-mode"
        onClick={() => props.onMode(signUp ? 'sign-in' : 'sign-up')}
      >
        {signUp ? 'Already have an account? Sign in' : 'New here? Create an account'}
      </button>
    </>
  );
}
