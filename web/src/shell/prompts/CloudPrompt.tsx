// Desktop host, signed out: the offer to back designs up to the cloud.
import { offer } from '../../ui';
import { PromptFrame } from './PromptFrame';
import { neverCloudPrompt, skipCloudPrompt } from './use-prompts';

function GoogleMark() {
  return (
    <svg width="18" height="18" viewBox="0 0 48 48" aria-hidden="true">
      <path
        fill="#EA4335"
        d="M24 9.5c3.5 0 6.6 1.2 9 3.5l6.7-6.7C35.6 2.4 30.2 0 24 0 14.6 0 6.6 5.4 2.7 13.3l7.8 6.1C12.4 13.7 17.7 9.5 24 9.5z"
      />
      <path
        fill="#4285F4"
        d="M46.1 24.5c0-1.6-.1-3.1-.4-4.5H24v9h12.4c-.5 2.9-2.2 5.3-4.6 6.9l7.5 5.8c4.4-4 6.8-10 6.8-17.2z"
      />
      <path
        fill="#FBBC05"
        d="M10.5 28.6c-.5-1.4-.8-3-.8-4.6s.3-3.2.8-4.6l-7.8-6.1C1 16.6 0 20.2 0 24s1 7.4 2.7 10.7l7.8-6.1z"
      />
      <path
        fill="#34A853"
        d="M24 48c6.5 0 11.9-2.1 15.9-5.8l-7.5-5.8c-2.1 1.4-4.8 2.3-8.4 2.3-6.3 0-11.6-4.2-13.5-9.9l-7.8 6.1C6.6 42.6 14.6 48 24 48z"
      />
    </svg>
  );
}

/** `onSignIn` is absent while sign-in is not part of the build (the prompt then never opens by itself). */
export function CloudPrompt({ onClose, onSignIn }: { onClose: () => void; onSignIn?: () => void }) {
  const then = (after: () => void) => () => {
    onClose();
    after();
  };
  const signIn = onSignIn && then(onSignIn);
  return (
    <PromptFrame label="Back Up to the Cloud?" onClose={onClose}>
      <h3>Back Up to the Cloud?</h3>
      <p>
        Your designs are saved locally on this computer. Sign in with Google to also back up your projects to the cloud
        and access them from any device.
      </p>
      <div className="unsaved-warning-actions cloud-prompt-actions">
        <button type="button" className="btn btn-primary" {...offer(signIn)}>
          <GoogleMark />
          Sign In with Google
        </button>
        <button type="button" className="btn" {...offer(signIn)}>
          <img src="/icons/icon-32.png" width={18} height={18} alt="" />
          Create a Tessaline Account
        </button>
        <button type="button" className="btn cloud-prompt-skip" onClick={then(skipCloudPrompt)}>
          Skip for Now
        </button>
        <button type="button" className="btn cloud-prompt-never" onClick={then(neverCloudPrompt)}>
          Don't ask again
        </button>
      </div>
    </PromptFrame>
  );
}
