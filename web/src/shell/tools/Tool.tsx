// One place of a lazily loaded tool in the page.
import { forgetTool, toolComponent, hasTool, type ToolName, type ToolPropsMap } from './registry';
import { ToolBoundary } from './ToolBoundary';

interface ToolProps<N extends ToolName> {
  name: N;
  /** The tool's name as the user knows it, for the notice when it cannot be loaded. */
  label: string;
  /** The tool folder that exports it, when not its own (a tab of another tool). */
  module?: string;
  variant?: 'dialog' | 'inline';
  onClose?: () => void;
  /** Props handed to the tool component. */
  props: ToolPropsMap[N];
}

// Looks the component up while rendering inside the boundary, so that after "Try Again" (which
// makes the registry forget the failed component) the module is imported afresh.
function LoadedTool<N extends ToolName>({ name, module, props }: { name: N; module?: string; props: ToolPropsMap[N] }) {
  const Component = toolComponent(name, module);
  return Component ? <Component {...props} /> : null;
}

export function Tool<N extends ToolName>({ name, label, module, variant = 'dialog', onClose, props }: ToolProps<N>) {
  if (!hasTool(name, module)) return null;
  return (
    <ToolBoundary label={label} variant={variant} onClose={onClose} onRetry={() => forgetTool(name)}>
      <LoadedTool name={name} module={module} props={props} />
    </ToolBoundary>
  );
}
