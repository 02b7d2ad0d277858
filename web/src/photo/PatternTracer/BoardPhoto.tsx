// The working image under the board and the preview: scaled to cover the square, centred, cut to fill.
export function BoardPhoto({ href, opacity }: { href: string; opacity: number }) {
  if (!href) return null;
  return (
    <image
      href={href}
      x={0}
      y={0}
      width={600}
      height={600}
      preserveAspectRatio="xMidYMid slice"
      opacity={opacity}
      pointerEvents="none"
    />
  );
}
