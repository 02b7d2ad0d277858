// The first-visit card in the fabric tools area. Self-contained: whoever hosts the fabric tools
// draws it while `usePrompts` says so and hands it the two ways out.
interface WelcomeCardProps {
  onClose: () => void;
  /** Closes the card and opens the help; absent while the help is not part of the build. */
  onSeeAllTips?: () => void;
}

export function WelcomeCard({ onClose, onSeeAllTips }: WelcomeCardProps) {
  return (
    <div className="welcome-card" role="note">
      <span className="welcome-card-icon" aria-hidden="true">
        🧵
      </span>
      <div className="welcome-card-text">
        <strong>Welcome to Tessaline!</strong>
        <p>
          Start by picking a <strong>block pattern</strong> from the left panel, then click an empty cell on the wall.
          Upload your <strong>fabric photos</strong> in the Fabric tab, then click a fabric and click a block region to
          fill it.{' '}
          {onSeeAllTips && (
            <button
              type="button"
              className="welcome-card-tips"
              onClick={() => {
                onClose();
                onSeeAllTips();
              }}
            >
              See all tips
            </button>
          )}
        </p>
      </div>
      <button type="button" className="welcome-card-close" aria-label="Close" onClick={onClose}>
        ×
      </button>
    </div>
  );
}
