// What the prompts put in the fabric tools area: the welcome card and the sign-in hint.
import { FabricSignInHint } from './FabricSignInHint';
import type { Prompts } from './use-prompts';
import { WelcomeCard } from './WelcomeCard';

interface FabricPromptsProps {
  prompts: Prompts;
  onSeeAllTips?: () => void;
  onSignIn?: () => void;
}

export function FabricPrompts({ prompts, onSeeAllTips, onSignIn }: FabricPromptsProps) {
  return (
    <>
      {prompts.showWelcome && <WelcomeCard onClose={prompts.closeWelcome} onSeeAllTips={onSeeAllTips} />}
      {prompts.showSignInHint && <FabricSignInHint onSignIn={onSignIn} onDismiss={prompts.dismissHint} />}
    </>
  );
}
