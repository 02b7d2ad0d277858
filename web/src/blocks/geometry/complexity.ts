// Templates reach the block tools from files, shares and the gallery, and the tools' work grows
// with pieces times points. The bounds are the model's (the restore funnel already refuses more
// pieces, or a longer outline, in any one template); the tools also count the points of all
// outlines together, and refuse what is past them with a message rather than hold the page.
import { MAX_TEMPLATE_POINTS, MAX_TEMPLATE_REGIONS, pathPoints, type BlockTemplate } from '../../model';

export const MAX_TOOL_REGIONS = MAX_TEMPLATE_REGIONS;
export const MAX_TOOL_POINTS = MAX_TEMPLATE_POINTS;
export const TOO_COMPLEX_MESSAGE = `This block is too complex to work with here: it has more than ${MAX_TOOL_REGIONS} pieces or ${MAX_TOOL_POINTS.toLocaleString('en-US')} outline points.`;

/** True when the template is past what the tools take on. */
export function isTooComplex(template: Pick<BlockTemplate, 'regions'>): boolean {
  const regions = Array.isArray(template.regions) ? template.regions : [];
  if (regions.length > MAX_TOOL_REGIONS) return true;
  let points = 0;
  for (const r of regions) {
    points += pathPoints(r?.path);
    if (points > MAX_TOOL_POINTS) return true;
  }
  return false;
}
