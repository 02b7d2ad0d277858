import { useState } from 'react';
import { CodeField } from './CodeField';

interface MfaSetupProps {
  step: 'phone' | 'code';
  phone: string;
  onPhone(phone: string): void;
  code: string;
  onCode(code: string): void;
  onSend(): void;
  onVerify(): void;
}

/** Signed in, set-up open: the phone number, then the code sent to it. */
export function MfaSetupView({ step, phone, onPhone, code, onCode, onSend, onVerify }: MfaSetupProps) {
  if (step === 'phone') {
    return (
      <>
        <p className="account-intro">Enter your phone number to receive verification codes when signing in.</p>
        <input
          className="account-input"
          type="tel"
          placeholder="+1 (555) 123-4567"
          aria-label="Phone number"
          value={phone}
          onChange={(e) => onPhone(e.target.value)}
        />
        <button type="button" className="btn btn-primary account-submit" disabled={!phone} onClick={onSend}>
          Send Verification Code
        </button>
      </>
    );
  }
  return (
    <>
      <p className="account-intro">Enter the 6-digit code sent to {phone}.</p>
      <CodeField value={code} onChange={onCode} />
      <button type="button" className="btn btn-primary account-submit" disabled={code.length !== 6} onClick={onVerify}>
        Verify &amp; Enable
      </button>
    </>
  );
}

/** A sign-in waiting for its second factor, whose code was sent. */
export function MfaSignInView({ onVerify }: { onVerify(code: string): Promise<void> }) {
  const [code, setCode] = useState('');
  return (
    <>
      <p className="account-intro">A verification code has been sent to your phone. Enter it below to sign in.</p>
      <CodeField value={code} onChange={setCode} />
      <button
        type="button"
        className="btn btn-primary account-submit"
        disabled={code.length !== 6}
        onClick={() => void onVerify(code).finally(() => setCode(''))}
      >
        Verify &amp; Sign In
      </button>
    </>
  );
}
