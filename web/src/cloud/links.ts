// The web addresses put into share and join links. Inside the desktop host the page's own origin
// is the host's scheme, which nobody else can open, so links there use the web app's address
// (a setting of the build).
const webAppOrigin = (): string => import.meta.env.VITE_WEB_APP_ORIGIN ?? '';

function pageOrigin(): string {
  const origin = window.location.origin;
  return origin.startsWith('http') || !webAppOrigin() ? origin : webAppOrigin();
}

/** The origin and path a share link starts with. */
export function shareLinkBase(): string {
  const path = window.location.origin.startsWith('http') ? window.location.pathname : '/';
  return `${pageOrigin()}${path}`;
}

/** The address a join link starts with (then the session id). */
export function joinLinkBase(): string {
  return `${pageOrigin()}/?collab=`;
}
