// The block designer as a window of its own, loaded when first opened.
import { BlockDesignerView } from '../designer/BlockDesignerView';
import type { BlockDesignerProps } from '../tool-props';
import '../designer/designer.css';

export default function BlockDesigner(props: BlockDesignerProps) {
  return <BlockDesignerView {...props} />;
}
