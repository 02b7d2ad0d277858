import { useState } from 'react';
import { drawableImageAddress } from '../../model';
import type { AuthUser } from '../tool-props';

interface AccountViewProps {
  user: AuthUser;
  emailJustVerified: boolean;
  hasMfa: boolean;
  onResendVerification(): Promise<boolean>;
  onEnableMfa(): void;
  onDisableMfa(): void;
  onSignOut(): void;
}

/** Signed in: verification notices, who is signed in, the second factor and signing out. */
export function AccountView({ user, emailJustVerified, hasMfa, ...on }: AccountViewProps) {
  const [resent, setResent] = useState(false);
  const photo = drawableImageAddress(user.photoURL);
  return (
    <>
      {emailJustVerified && user.emailVerified && (
        <div className="account-notice account-notice-ok">
          <strong>Email verified!</strong> Your account is all set.
        </div>
      )}
      {user.email && !user.emailVerified && (
        <div className="account-notice account-notice-warn">
          <strong>Email not verified.</strong> Check your inbox (and spam folder) for a verification link.
          <small className="account-notice-small">
            Some email providers may pre-scan links, causing them to expire. If the link didn't work, click Resend
            below.
          </small>
          {resent ? (
            <span className="account-resent">New verification email sent! Check your inbox.</span>
          ) : (
            <button
              type="button"
              className="btn btn-sm"
              onClick={() => void on.onResendVerification().then((sent) => sent && setResent(true))}
            >
              Resend Verification Email
            </button>
          )}
        </div>
      )}
      <div className="account-user-info">
        {photo && <img className="account-avatar" src={photo} alt="" referrerPolicy="no-referrer" />}
        <div>
          <div className="account-name">{user.displayName || user.email}</div>
          <div className="account-email">{user.email}</div>
        </div>
      </div>
      <div className="account-security">
        <h4>Security</h4>
        <div className="account-security-row">
          <span>
            Two-factor auth:{' '}
            <span className={hasMfa ? 'account-mfa-on' : 'account-mfa-off'}>{hasMfa ? 'Enabled' : 'Disabled'}</span>
          </span>
          <button type="button" className="btn btn-sm" onClick={hasMfa ? on.onDisableMfa : on.onEnableMfa}>
            {hasMfa ? 'Disable' : 'Enable'}
          </button>
        </div>
      </div>
      <div className="account-actions">
        <button type="button" className="btn btn-danger" onClick={on.onSignOut}>
          Sign Out
        </button>
      </div>
    </>
  );
}
