// A large fabric photo drawn in the page: a woven check with printed flowers and a little grain,
// so that it decodes and compresses like a real phone photo rather than a flat colour.
export async function fabricPhoto(width: number, height: number, hue: number): Promise<Blob> {
  const canvas = new OffscreenCanvas(width, height);
  const g = canvas.getContext('2d');
  if (!g) throw new Error('no 2D canvas');
  g.fillStyle = `hsl(${hue} 45% 55%)`;
  g.fillRect(0, 0, width, height);
  g.globalAlpha = 0.35;
  g.fillStyle = `hsl(${hue + 30} 40% 85%)`;
  for (let x = 0; x < width; x += 160) g.fillRect(x, 0, 80, height);
  for (let y = 0; y < height; y += 160) g.fillRect(0, y, width, 80);
  g.globalAlpha = 1;
  g.fillStyle = `hsl(${hue + 180} 50% 35%)`;
  for (let y = 60; y < height; y += 220)
    for (let x = (y / 220) % 2 ? 60 : 170; x < width; x += 220) {
      g.beginPath();
      g.arc(x, y, 34, 0, 2 * Math.PI);
      g.fill();
    }
  const grain = g.getImageData(0, 0, width, height);
  let seed = 7;
  for (let i = 0; i < grain.data.length; i += 4) {
    seed = (seed * 1103515245 + 12345) & 0x7fffffff;
    const n = (seed % 17) - 8;
    grain.data[i] += n;
    grain.data[i + 1] += n;
    grain.data[i + 2] += n;
  }
  g.putImageData(grain, 0, 0);
  return canvas.convertToBlob({ type: 'image/jpeg', quality: 0.9 });
}
