// Browser, signed out: leaving design mode with work that is not kept anywhere.
import { offer } from '../../ui';
import { PromptFrame } from './PromptFrame';

interface UnsavedWarningProps {
  onClose: () => void;
  /** Opens the account dialog; absent while sign-in is not part of the build. */
  onSignIn?: () => void;
  /** Sets the page's `hintDismissed`: no more warnings or hints this visit. */
  onContinue?: () => void;
}

export function UnsavedWarning({ onClose, onSignIn, onContinue }: UnsavedWarningProps) {
  const signIn =
    onSignIn &&
    (() => {
      onClose();
      onSignIn();
    });
  return (
    <PromptFrame label="Your work isn't saved!" onClose={onClose}>
      <h3>Your work isn't saved!</h3>
      <p>You have fabrics and blocks that will be lost if you leave without signing in. It only takes a moment.</p>
      <div className="unsaved-warning-actions">
        <button type="button" className="btn btn-primary" {...offer(signIn)}>
          Sign In
        </button>
        <button
          type="button"
          className="btn"
          onClick={() => {
            onClose();
            onContinue?.();
          }}
        >
          Continue Without Saving
        </button>
      </div>
    </PromptFrame>
  );
}
