// Ids inside one view's drawing, kept apart from every other view's on the page.

/** An id prefix usable inside url(#...) made from any text (such as a React id). */
export function idPrefix(text: string): string {
  return text.replace(/[^A-Za-z0-9_-]/g, (c) => `_${c.charCodeAt(0).toString(16)}`);
}
