// The sewing room's public face for the shell: the shopping-list dialog and Save File / Open File.
// The yardage calculator is a lazy tool module, loaded only by the shell's registry.
export { ShoppingList, type ShoppingListProps } from './ShoppingList';
export { useProjectFile, type ProjectFileHook } from './use-project-file';
export type * from './tool-props';
