// Keeps a tool that failed to load (offline, or a chunk gone stale after a release) from taking
// the page down: the failure becomes a short notice in the tool's place, the design stays on
// screen, and the user may try again or close the tool.
import { Component, type ReactNode } from 'react';
import { DialogFrame } from '../../ui';

interface Props {
  /** What the user calls the tool, for the notice. */
  label: string;
  /** Dialog tools show the notice in a dialog of their own; header tools inline. */
  variant: 'dialog' | 'inline';
  /** Closes the tool; absent for tools that are always on the page. */
  onClose?: () => void;
  /** Called before the tool is rendered again after a failure. */
  onRetry?: () => void;
  children: ReactNode;
}

interface State {
  failed: boolean;
}

export class ToolBoundary extends Component<Props, State> {
  override state: State = { failed: false };

  static getDerivedStateFromError(): State {
    return { failed: true };
  }

  override componentDidCatch(error: unknown): void {
    console.error(`Failed to load ${this.props.label}:`, error);
  }

  private retry = () => {
    this.props.onRetry?.();
    this.setState({ failed: false });
  };

  override render(): ReactNode {
    if (!this.state.failed) return this.props.children;
    const { label, variant, onClose } = this.props;
    if (variant === 'inline') {
      return (
        <span className="tool-load-error tool-load-error-inline" role="alert">
          {label} unavailable.{' '}
          <button type="button" className="btn btn-sm" onClick={this.retry}>
            Retry
          </button>
        </span>
      );
    }
    const title = `${label} could not be loaded`;
    return (
      <DialogFrame
        title={title}
        printable={false}
        className="tool-load-error"
        role="alertdialog"
        header={false}
        bodyClassName={null}
        onClose={onClose}
      >
        <h3>{title}</h3>
        <p>Check your connection and try again. Your design is safe.</p>
        <div className="tool-load-error-actions">
          <button type="button" className="btn btn-primary" onClick={this.retry}>
            Try Again
          </button>
          {onClose && (
            <button type="button" className="btn" onClick={onClose}>
              Close
            </button>
          )}
        </div>
      </DialogFrame>
    );
  }
}
