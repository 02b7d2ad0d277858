import { useState, type FormEvent } from 'react';

interface ResetViewProps {
  onLocalError(text: string | null): void;
  onResetPassword(email: string): Promise<boolean>;
  onBack(): void;
}

/** Signed out, "forgot-password": one neutral confirmation whether or not the address is known. */
export function ResetView({ onLocalError, onResetPassword, onBack }: ResetViewProps) {
  const [email, setEmail] = useState('');
  const [sentTo, setSentTo] = useState<string | null>(null);

  const submit = async (e: FormEvent) => {
    e.preventDefault();
    onLocalError(null);
    if (!email) {
      onLocalError('Please enter your email address.');
      return;
    }
    await onResetPassword(email).catch(() => true);
    setSentTo(email);
  };

  if (sentTo !== null) {
    return (
      <div className="account-reset-sent">
        <div className="account-envelope" aria-hidden="true">
          ✉
        </div>
        <p>
          If an account exists for <strong>{sentTo}</strong>, a password reset link has been sent.
        </p>
        <p>Check your inbox and follow the link to reset your password.</p>
        <button type="button" className="btn" onClick={onBack}>
          Back to Sign In
        </button>
      </div>
    );
  }
  return (
    <>
      <p className="account-intro">Enter your email address and we'll send you a link to reset your password.</p>
      <form className="account-email-form" noValidate onSubmit={(e) => void submit(e)}>
        <input
          className="account-input"
          type="email"
          placeholder="Email address"
          autoComplete="email"
          value={email}
          onChange={(e) => setEmail(e.target.value)}
        />
        <button type="submit" className="btn btn-primary account-submit">
          Send Reset Link
        </button>
      </form>
      <button type="button" className="account-toggle-mode" onClick={onBack}>
        Back to Sign In
      </button>
    </>
  );
}
