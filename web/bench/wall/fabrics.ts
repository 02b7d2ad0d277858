// Small printed fabrics drawn on a canvas, so that the benchmark's walls have real photos to show.
import type { Fabric } from '../../src/model';

const PRINTS: [string, string, 'stripe' | 'dot' | 'check'][] = [
  ['#c0392b', '#f5b7b1', 'dot'],
  ['#1f618d', '#aed6f1', 'stripe'],
  ['#1e8449', '#abebc6', 'check'],
  ['#b9770e', '#fad7a0', 'stripe'],
  ['#6c3483', '#d7bde2', 'dot'],
  ['#273746', '#d5d8dc', 'check'],
];

function drawPrint(ground: string, ink: string, kind: 'stripe' | 'dot' | 'check'): string {
  const c = document.createElement('canvas');
  c.width = c.height = 48;
  const g = c.getContext('2d');
  if (!g) throw new Error('no 2D canvas to draw the bench fabrics');
  g.fillStyle = ground;
  g.fillRect(0, 0, 48, 48);
  g.fillStyle = ink;
  for (let i = 0; i < 48; i += 12) {
    for (let j = 0; j < 48; j += 12) {
      if (kind === 'dot') {
        g.beginPath();
        g.arc(i + 6, j + 6, 3, 0, Math.PI * 2);
        g.fill();
      } else if (kind === 'check' && ((i + j) / 12) % 2 === 0) g.fillRect(i, j, 12, 12);
    }
    if (kind === 'stripe') g.fillRect(i, 0, 5, 48);
  }
  return c.toDataURL('image/png');
}

/** Six fabrics with ids "fab-0" to "fab-5". */
export function benchFabrics(): Fabric[] {
  return PRINTS.map(([ink, ground, kind], i) => ({
    id: `fab-${i}`,
    name: `Print ${i + 1}`,
    imageUrl: drawPrint(ground, ink, kind),
  }));
}
