/**
 * The drag data type a block picker writes the template id under and the walls read on drop.
 * Both sides ask this one constant, so a picker and a wall can never disagree about it.
 */
export const TEMPLATE_DRAG_TYPE = 'template-id';
