import { codeDigits } from '../auth-text';

/** A 6-digit code field: digits only, never more than six. */
export function CodeField({ value, onChange }: { value: string; onChange(code: string): void }) {
  return (
    <input
      className="account-input account-code-input"
      inputMode="numeric"
      autoComplete="one-time-code"
      placeholder="Enter 6-digit code"
      aria-label="Verification code"
      value={value}
      onChange={(e) => onChange(codeDigits(e.target.value))}
    />
  );
}
