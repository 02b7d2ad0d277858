import type { ReactNode } from 'react';
import { offer } from '../../ui';
import { accountButtonLabel, type AccountState } from '../wiring/account';

interface AppHeaderProps {
  account: AccountState;
  /** The collaborate button is offered only in a browser, signed in, outside a session. */
  canCollaborate: boolean;
  /** The project manager's place. */
  projectManager: ReactNode;
  /** Each absent while its dialog is not part of this build; its button is then disabled. */
  onOpenStudio?: () => void;
  onOpenCommunity?: () => void;
  onOpenCollab?: () => void;
  onOpenHelp?: () => void;
  onOpenAccount?: () => void;
}

export function AppHeader(props: AppHeaderProps) {
  const { account, canCollaborate } = props;
  return (
    <header className="app-header">
      <h1>Tessaline</h1>
      <span className="tagline">Your design wall, unlimited.</span>
      {props.projectManager}
      <button
        type="button"
        className="btn btn-sm btn-block-studio"
        {...offer(props.onOpenStudio, 'Block Studio — design, color, match, trace, tile, and print quilt blocks')}
      >
        Block Studio
      </button>
      <button
        type="button"
        className="btn btn-sm"
        {...offer(props.onOpenCommunity, 'Browse and share community blocks and quilt designs')}
      >
        Community
      </button>
      {canCollaborate && (
        <button
          type="button"
          className="btn btn-sm"
          {...offer(props.onOpenCollab, 'Collaborate on this design in real time')}
        >
          Collaborate
        </button>
      )}
      <button
        type="button"
        className="btn btn-sm btn-help"
        {...offer(props.onOpenHelp, 'Help, feedback, or contact support')}
      >
        ?
      </button>
      <div className="auth-section">
        {account.loading ? null : account.user ? (
          <div className="user-info">
            {account.user.photoURL && (
              <img className="user-avatar" src={account.user.photoURL} alt="" referrerPolicy="no-referrer" />
            )}
            <button
              type="button"
              className="btn btn-sm"
              {...offer(props.onOpenAccount, 'Manage your account and fabric storage')}
            >
              {accountButtonLabel(account.user)}
            </button>
          </div>
        ) : (
          <button
            type="button"
            className="btn btn-primary btn-sm"
            {...offer(props.onOpenAccount, 'Sign in to save fabrics and sync across devices')}
          >
            Sign In
          </button>
        )}
      </div>
    </header>
  );
}
