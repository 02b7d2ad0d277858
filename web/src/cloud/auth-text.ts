// The texts the account panel shows for failed operations, and the cleaning of what users type.

/** The marker the sign-in operations leave in `error` when a second factor is needed. */
export const MFA_REQUIRED = 'multi-factor-auth-required';

const FRIENDLY: ReadonlyArray<[readonly string[], string]> = [
  [['email-already-in-use'], 'Unable to create account. Try signing in instead or use a different email.'],
  [['invalid-email'], 'Please enter a valid email address.'],
  [['weak-password'], 'Password must be at least 8 characters with a mix of letters and numbers.'],
  [['user-not-found', 'wrong-password', 'invalid-credential'], 'Incorrect email or password.'],
  [['too-many-requests'], 'Too many attempts. Please try again later.'],
  [['popup-closed'], 'Sign-in popup was closed. Please try again.'],
  [[MFA_REQUIRED], 'Please complete two-factor authentication.'],
  [['desktop-provider-sign-in'], 'Google and Apple sign-in open in a browser. In the desktop app, sign in with email.'],
];

/** The user's text for a failure message: the first row whose key occurs in it decides. */
export function friendlyAuthError(error: string): string {
  for (const [keys, text] of FRIENDLY) {
    if (keys.some((k) => error.includes(k))) return text;
  }
  return 'Something went wrong. Please try again.';
}

/** Trimmed, every "<...>" run removed, at most 50 characters. Shown as text only, never as markup. */
export function sanitizeDisplayName(name: string): string {
  return name
    .trim()
    .replace(/<[^>]*>/g, '')
    .slice(0, 50);
}

/** What a 6-digit code field keeps of what was typed. */
export function codeDigits(text: string): string {
  return text.replace(/\D/g, '').slice(0, 6);
}

export type SignUpCheck =
  | "Passwords don't match."
  | 'Password must be at least 8 characters.'
  | 'Password must contain both letters and numbers.';

/** The first failing check of the sign-up form, in order, or null. */
export function signUpProblem(password: string, confirm: string): SignUpCheck | null {
  if (password !== confirm) return "Passwords don't match.";
  if (password.length < 8) return 'Password must be at least 8 characters.';
  if (!/[A-Za-z]/.test(password) || !/\d/.test(password)) return 'Password must contain both letters and numbers.';
  return null;
}
