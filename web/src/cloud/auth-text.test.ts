import { describe, expect, it } from 'vitest';
import { codeDigits, friendlyAuthError, sanitizeDisplayName, signUpProblem } from './auth-text';

describe('friendlyAuthError: the first matching row decides', () => {
  it.each([
    [
      'Firebase: Error (auth/email-already-in-use).',
      'Unable to create account. Try signing in instead or use a different email.',
    ],
    ['Firebase: Error (auth/invalid-email).', 'Please enter a valid email address.'],
    [
      'Firebase: Error (auth/weak-password).',
      'Password must be at least 8 characters with a mix of letters and numbers.',
    ],
    ['Firebase: Error (auth/wrong-password).', 'Incorrect email or password.'],
    ['Firebase: Error (auth/user-not-found).', 'Incorrect email or password.'],
    ['Firebase: Error (auth/invalid-credential).', 'Incorrect email or password.'],
    ['Firebase: Error (auth/too-many-requests).', 'Too many attempts. Please try again later.'],
    ['Firebase: Error (auth/popup-closed-by-user).', 'Sign-in popup was closed. Please try again.'],
    ['multi-factor-auth-required', 'Please complete two-factor authentication.'],
    ['invalid-email and wrong-password', 'Please enter a valid email address.'],
    ['Sign in failed', 'Something went wrong. Please try again.'],
  ])('%s', (error, text) => {
    expect(friendlyAuthError(error)).toBe(text);
  });
});

describe('sanitizeDisplayName', () => {
  it.each([
    ['  <b>Ann</b>  ', 'Ann'],
    ['<img src=x onerror=alert(1)>', ''],
    ['Ann <3 quilts', 'Ann <3 quilts'],
    ['x'.repeat(60), 'x'.repeat(50)],
  ])('%j', (name, cleaned) => {
    expect(sanitizeDisplayName(name)).toBe(cleaned);
  });
});

describe('sign-up checks run in order', () => {
  it.each([
    ['quilt1234', 'quilt1235', "Passwords don't match."],
    ['quilt12', 'quilt12', 'Password must be at least 8 characters.'],
    ['quiltsss', 'quiltsss', 'Password must contain both letters and numbers.'],
    ['12345678', '12345678', 'Password must contain both letters and numbers.'],
    ['short', 'other', "Passwords don't match."],
    ['quilt1234', 'quilt1234', null],
  ])('%s / %s', (password, confirm, problem) => {
    expect(signUpProblem(password, confirm)).toBe(problem);
  });
});

it('code fields keep at most six digits', () => {
  expect(codeDigits('a-12-3b45-678')).toBe('123456');
  expect(codeDigits('--')).toBe('');
});
