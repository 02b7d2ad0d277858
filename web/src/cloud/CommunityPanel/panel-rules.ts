// The gallery panel's one rule worth its own test: which tag the Search button looks for.

/** The chosen category wins over typed text; typed text is trimmed and lower-cased; else no tag. */
export function searchTag(category: string, typed: string): string | undefined {
  return category || typed.trim().toLowerCase() || undefined;
}
