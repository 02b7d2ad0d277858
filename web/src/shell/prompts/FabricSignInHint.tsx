// Browser, signed out, with work on the wall: a word that the design will not be kept.
import { offer } from '../../ui';

export function FabricSignInHint({ onSignIn, onDismiss }: { onSignIn?: () => void; onDismiss: () => void }) {
  return (
    <div className="fabric-signin-hint">
      Your design won't be saved when you leave.{' '}
      <button type="button" className="fabric-signin-link" {...offer(onSignIn)}>
        Sign in
      </button>{' '}
      to keep your work.{' '}
      <button type="button" className="fabric-dismiss-link" onClick={onDismiss}>
        dismiss
      </button>
    </div>
  );
}
