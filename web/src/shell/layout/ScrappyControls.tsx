interface ScrappyControlsProps {
  scrappyMode: boolean;
  markedCount: number;
  onToggle: () => void;
}

export function ScrappyControls({ scrappyMode, markedCount, onToggle }: ScrappyControlsProps) {
  return (
    <div className="scrappy-controls">
      <button
        type="button"
        className={scrappyMode ? 'btn btn-scrappy btn-primary' : 'btn btn-scrappy'}
        title="Randomly mix multiple fabrics across a chosen region in all blocks"
        onClick={onToggle}
      >
        {scrappyMode ? 'Exit Scrappy' : 'Scrappy Mode'}
      </button>
      {scrappyMode && (
        <div className="scrappy-instructions">
          <div className="scrappy-hint">{markedCount} fabrics selected</div>
          <div className="scrappy-step">
            {markedCount < 2
              ? 'Step 1: Click at least 2 fabrics above to mark them'
              : 'Step 2: Click any region on a block to randomize'}
          </div>
        </div>
      )}
    </div>
  );
}
