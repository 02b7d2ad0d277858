// The web UI's deployment settings: addresses of the maker that the page hands out. A deployment
// for another maker changes these values and rebuilds (the host keeps its own in settings.hpp).

/** The maker's feature tutorials, opened from the help. */
export const TUTORIALS_URL = 'https://tessaline.app/tutorials';
/** Where feedback mail goes. */
export const SUPPORT_EMAIL = 'support@tessaline.app';
