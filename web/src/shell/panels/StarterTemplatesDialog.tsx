// "Starter Templates": one card per ready-made layout; a card replaces the blocks with its layout.
import { STARTER_LAYOUTS, starterSizeLine, type StarterLayout } from '../../model';
import { DialogFrame } from '../../ui';

interface StarterTemplatesDialogProps {
  onApply: (layout: StarterLayout) => void;
  onClose: () => void;
}

export function StarterTemplatesDialog({ onApply, onClose }: StarterTemplatesDialogProps) {
  return (
    <DialogFrame title="Starter Templates" className="dialog-box starter-modal" onClose={onClose}>
      <p className="starter-intro">Load a pre-made quilt layout. This will replace your current blocks.</p>
      <div className="starter-grid">
        {STARTER_LAYOUTS.map((layout) => (
          <button
            key={layout.id}
            type="button"
            className="starter-card"
            title={layout.description}
            onClick={() => onApply(layout)}
          >
            <span className="starter-name">{layout.name}</span>
            <span className="starter-desc">{layout.description}</span>
            <span className="starter-size">{starterSizeLine(layout)}</span>
          </button>
        ))}
      </div>
    </DialogFrame>
  );
}
