/** An export that could not finish; the message says why in one short sentence for the user. */
export class ExportError extends Error {
  override name = 'ExportError';
}
