// The sewing room's public face for the shell: the shopping-list dialog and Save File / Open File.
// The yardage calculator is a lazy tool module, loaded only by the shell's registry.
export { ShoppingList, type ShoppingListProps } from './ShoppingList';
export { useProjectFile, type ProjectFileHook } from './use-project-file';
export type * from './tool-props';
export { useExports, type Exports, type ExportKind, type ExportProgressSource } from './use-exports';
export { ExportProgress } from './ExportProgress';
// PDF helpers shared with the block studio's sheets and templates.
export { loadJsPdf, type JsPdfConstructor } from './export/load-pdf';
export { pdfText } from './export/pdf-text';
export { downloadBlob } from './export/download';
export { PRODUCT_WEB_ADDRESS, FOOTER_TEXT } from './product-address';
