// How amounts are written: yards in eighths, and inches to the eighth a rotary ruler shows. It
// imports nothing, so the exports' worker can write the PDF with it.

const REDUCED = ['', '1/8', '1/4', '3/8', '1/2', '5/8', '3/4', '7/8'];

function splitEighths(yards: number): [whole: number, eighths: number] {
  let whole = Math.floor(yards);
  let e = Math.round((yards - whole) * 8);
  if (e === 8) {
    whole += 1;
    e = 0;
  }
  return [whole, e];
}

function join(whole: number, fraction: string): string {
  if (!fraction) return String(whole);
  return whole === 0 ? fraction : `${whole} ${fraction}`;
}

/** "1 4/8": the whole number and a count of eighths that is never reduced. */
export function formatEighths(yards: number): string {
  const [whole, e] = splitEighths(yards);
  return join(whole, e ? `${e}/8` : '');
}

/** "1 1/2": the whole number and the eighths reduced to quarters or a half where they can be. */
export function formatEighthsReduced(yards: number): string {
  const [whole, e] = splitEighths(yards);
  return join(whole, REDUCED[e]);
}

/** Rounds up to the next eighth first, then writes it reduced: 2.01 gives "2 1/8". */
export function formatYardsRoundedUp(yards: number): string {
  const u = Math.ceil(yards * 8) / 8;
  const whole = Math.floor(u);
  return join(whole, REDUCED[Math.round((u - whole) * 8)]);
}
