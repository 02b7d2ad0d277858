// The fabrics room's public face. Nothing is built here yet; the Fabrics panel, photo analysis,
// naming and downscaling export from here when they land.
export {};
