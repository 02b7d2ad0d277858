// The account's start-up parameters: an e-mail action link ("mode" "verifyEmail" with "oobCode")
// and the return from the verification page ("verified" "1"). Both wait until the client has
// restored the user kept from an earlier visit, so an applied link is shown on that user.
import type { CloudGateway } from './gateway';
import type { AuthState } from './auth-ops';

export const VERIFY_FAILED_WARNING = 'Email verification failed:';
const ACTION_PARAMS = ['mode', 'oobCode', 'apiKey', 'lang'];

/** The address without the named parameters: the path, then "?" and the rest when any remain. */
export function addressWithout(href: string, names: readonly string[]): string {
  const url = new URL(href);
  for (const name of names) url.searchParams.delete(name);
  const rest = url.searchParams.toString();
  return `${url.pathname}${rest ? `?${rest}` : ''}${url.hash}`;
}

export interface PageAddress {
  href(): string;
  replace(address: string): void;
}

export const browserAddress: PageAddress = {
  href: () => window.location.href,
  replace: (address) => window.history.replaceState(window.history.state, '', address),
};

export async function handleStartUpParams(
  gw: CloudGateway,
  set: (patch: Partial<AuthState>) => void,
  page: PageAddress,
): Promise<void> {
  const params = new URL(page.href()).searchParams;
  const oobCode = params.get('oobCode');
  const applyLink = params.get('mode') === 'verifyEmail' && oobCode;
  const returned = params.get('verified') === '1';
  if (returned) page.replace(addressWithout(page.href(), ['verified']));
  if (!applyLink && !returned) return;
  await gw.userReady();
  if (applyLink) {
    try {
      await gw.applyActionCode(oobCode);
      const user = await gw.reloadUser().catch(() => gw.currentUser());
      set({ emailJustVerified: true, ...(user ? { user } : {}) });
      page.replace(addressWithout(page.href(), ACTION_PARAMS));
    } catch (error) {
      console.warn(VERIFY_FAILED_WARNING, error);
    }
  }
  if (returned && gw.currentUser()) {
    try {
      const user = await gw.reloadUser();
      if (user?.emailVerified) set({ emailJustVerified: true, user });
    } catch {
      // A failed reload leaves the user as reported.
    }
  }
}
