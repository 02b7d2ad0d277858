// The offline worker belongs to the browser only. The desktop host serves the app from its own
// scheme, where workers cannot run, and a registration left there by an earlier version would
// only hold stale files; so the host build removes every one it finds.

/** The part of the page's service-worker container this needs. */
export interface WorkerContainer {
  register(url: string): Promise<unknown>;
  getRegistrations(): Promise<readonly { unregister(): Promise<boolean> }[]>;
}

export interface WorkerPage {
  container: WorkerContainer | undefined;
  /** Runs `then` once the page has loaded (at once when it already has). */
  afterLoad(then: () => void): void;
}

function browserPage(): WorkerPage {
  let container: WorkerContainer | undefined;
  try {
    container = 'serviceWorker' in navigator ? (navigator.serviceWorker as WorkerContainer | undefined) : undefined;
  } catch {
    container = undefined; // some embedders throw on access instead of leaving it out
  }
  return {
    container,
    afterLoad: (then) => {
      if (document.readyState === 'complete') then();
      else window.addEventListener('load', then, { once: true });
    },
  };
}

/** In a browser, registers "/sw.js" after load; in the desktop host, removes every registration. */
export async function manageOfflineWorker(desktop: boolean, page: WorkerPage = browserPage()): Promise<void> {
  const container = page.container;
  if (!container) return;
  if (!desktop) {
    page.afterLoad(() => {
      container
        .register('/sw.js')
        .catch((error: unknown) => console.warn('Service worker registration failed:', error));
    });
    return;
  }
  try {
    const registrations = await container.getRegistrations();
    await Promise.all(registrations.map((r) => r.unregister().catch(() => false)));
  } catch (error) {
    console.warn('Removing service workers failed:', error);
  }
}
