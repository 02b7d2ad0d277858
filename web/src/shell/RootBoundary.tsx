// Keeps a fault in drawing the page from leaving it blank. The design store and its autosave
// live above this boundary, so the design in memory and on the device stays as it was: nothing is
// written because of the fault, and "Try Again" draws the same design again.
import { Component, type ReactNode } from 'react';

interface Props {
  children: ReactNode;
}

interface State {
  error: unknown;
  failed: boolean;
}

/** What failed, in a few words the user can pass on. */
export function faultText(error: unknown): string {
  const text = error instanceof Error ? error.message : String(error);
  return text.length > 200 ? `${text.slice(0, 200)}…` : text;
}

export class RootBoundary extends Component<Props, State> {
  override state: State = { error: null, failed: false };

  static getDerivedStateFromError(error: unknown): State {
    return { error, failed: true };
  }

  override componentDidCatch(error: unknown): void {
    console.error('Failed to show the design:', error);
  }

  private retry = () => this.setState({ error: null, failed: false });

  override render(): ReactNode {
    if (!this.state.failed) return this.props.children;
    return (
      <div className="root-error" role="alert">
        <div className="tool-load-error">
          <h3>The design could not be shown</h3>
          <p>Your design is kept. What failed: {faultText(this.state.error)}</p>
          <div className="tool-load-error-actions">
            <button type="button" className="btn btn-primary" onClick={this.retry}>
              Try Again
            </button>
          </div>
        </div>
      </div>
    );
  }
}
