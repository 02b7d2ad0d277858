// The product's web address printed at the foot of every printed page. A build may set its own
// (VITE_PRODUCT_WEB_ADDRESS); one value serves every printout.
export const PRODUCT_WEB_ADDRESS: string =
  (import.meta.env.VITE_PRODUCT_WEB_ADDRESS as string | undefined) || 'https://tessaline.app';
