// Text for the PDF's built-in Helvetica. That font only knows Windows-1252; jsPDF writes anything
// else as unrelated letters ("日本" comes out as two wrong Latin letters), so every character the
// font cannot show becomes "?" and nothing wrong is ever printed.

/** The characters Windows-1252 places in 0x80-0x9F, beyond Latin-1. */
const WINDOWS_1252_EXTRAS = '€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ';

function printable(ch: string): boolean {
  const code = ch.codePointAt(0) ?? 0;
  if ((code >= 0x20 && code <= 0x7e) || (code >= 0xa0 && code <= 0xff)) return true;
  return WINDOWS_1252_EXTRAS.includes(ch);
}

/** The text with every character Helvetica cannot show replaced by "?" (accents composed first). */
export function pdfText(text: string): string {
  let out = '';
  for (const ch of text.normalize('NFC')) out += printable(ch) ? ch : '?';
  return out;
}
