// The offline worker run in a small stand-in of a worker's scope: its caches, the network and the
// events are fakes, so each rule of the worker can be checked without a browser.
import { describe, expect, it } from 'vitest';
import { workerSource } from './worker-build';

const ORIGIN = 'http://127.0.0.1:4173';
const HOSTS = ['firestore.googleapis.com', 'identitytoolkit.googleapis.com'];

interface FakeResponse {
  ok: boolean;
  status: number;
  type: string;
  url: string;
  redirected: boolean;
  body: string;
  headers: Headers;
  clone(): FakeResponse;
}
interface FakeRequest {
  url: string;
  method: string;
  mode: string;
}

function response(url: string, body: string, type = 'text/html', status = 200): FakeResponse {
  const sameOrigin = url.startsWith(ORIGIN);
  const r: FakeResponse = {
    ok: status >= 200 && status < 300,
    status,
    type: sameOrigin ? 'basic' : 'cors',
    url,
    redirected: false,
    body,
    headers: new Headers({ 'content-type': type }),
    clone: () => r,
  };
  return r;
}

function request(path: string, mode = 'no-cors', method = 'GET'): FakeRequest {
  return { url: new URL(path, ORIGIN).href, method, mode };
}

type Listener = (event: unknown) => void;

/** The worker loaded into a fake scope; `online` decides whether its fetches reach the network. */
function loadWorker(serve: (url: string) => FakeResponse | undefined = (url) => response(url, `body of ${url}`)) {
  const stores = new Map<string, Map<string, FakeResponse>>();
  const listeners = new Map<string, Listener>();
  const fetched: string[] = [];
  const state = { online: true, claimed: false, skipped: false };
  const keyOf = (k: string | FakeRequest) => (typeof k === 'string' ? new URL(k, ORIGIN).href : k.url);
  const open = async (name: string) => {
    if (!stores.has(name)) stores.set(name, new Map());
    const store = stores.get(name) as Map<string, FakeResponse>;
    return {
      put: async (k: string | FakeRequest, r: FakeResponse) => void store.set(keyOf(k), r),
      match: async (k: string | FakeRequest, options?: { ignoreVary?: boolean }) => {
        expect(options?.ignoreVary).toBe(true);
        return store.get(keyOf(k));
      },
      addAll: async (paths: string[]) => {
        for (const p of paths) {
          const r = await fakeFetch(request(p));
          if (!r.ok) throw new TypeError('precache failed');
          store.set(keyOf(p), r);
        }
      },
    };
  };
  const fakeFetch = async (r: FakeRequest) => {
    fetched.push(r.url);
    if (!state.online) throw new TypeError('Failed to fetch');
    const answer = serve(r.url);
    if (!answer) throw new TypeError('Failed to fetch');
    return answer;
  };
  const caches = {
    open,
    keys: async () => [...stores.keys()],
    delete: async (name: string) => stores.delete(name),
  };
  const scope = {
    location: { href: `${ORIGIN}/sw.js`, origin: ORIGIN },
    clients: {
      claim: async () => {
        state.claimed = true;
      },
    },
    skipWaiting: () => {
      state.skipped = true;
    },
    addEventListener: (type: string, fn: Listener) => void listeners.set(type, fn),
  };
  new Function('self', 'caches', 'fetch', workerSource(HOSTS))(scope, caches, fakeFetch);

  async function lifecycle(type: 'install' | 'activate') {
    let waited: Promise<unknown> = Promise.resolve();
    listeners.get(type)?.({
      waitUntil: (p: Promise<unknown>) => {
        waited = p;
      },
    });
    await waited;
  }
  /** The worker's answer, or 'untouched' when it left the request to the network. */
  async function handle(r: FakeRequest): Promise<FakeResponse | 'untouched'> {
    let answer: Promise<FakeResponse> | undefined;
    listeners.get('fetch')?.({
      request: r,
      respondWith: (p: Promise<FakeResponse>) => {
        answer = p;
      },
    });
    return answer ? await answer : 'untouched';
  }
  const cached = () => [...(stores.get('tessaline-v106')?.keys() ?? [])].map((u) => u.replace(ORIGIN, ''));
  return { stores, fetched, state, lifecycle, handle, cached };
}

describe('offline worker', () => {
  it('pre-caches the entry page on install, skips waiting, and drops older caches on activation', async () => {
    const w = loadWorker();
    w.stores.set('tessaline-v105', new Map());
    await w.lifecycle('install');
    expect(w.state.skipped).toBe(true);
    expect(w.cached()).toEqual(['/', '/index.html']);
    await w.lifecycle('activate');
    expect([...w.stores.keys()]).toEqual(['tessaline-v106']);
    expect(w.state.claimed).toBe(true);
  });

  it('fails its installation when the entry page cannot be fetched', async () => {
    const w = loadWorker(() => undefined);
    await expect(w.lifecycle('install')).rejects.toThrow();
  });

  it.each([
    ['a POST to the cloud functions', request('https://us-central1-x.cloudfunctions.net/coach', 'cors', 'POST')],
    ['a document-database read', request('https://firestore.googleapis.com/v1/projects/p/documents/x', 'cors')],
    ['a sign-in call', request('https://identitytoolkit.googleapis.com/v1/accounts:lookup', 'cors')],
    ['the web service API', request('/api/app-update/x', 'cors')],
    ['an extension', { url: 'chrome-extension://abc/x.js', method: 'GET', mode: 'no-cors' }],
  ])('leaves %s to the network', async (_name, r) => {
    const w = loadWorker();
    expect(await w.handle(r)).toBe('untouched');
    expect(w.fetched).toEqual([]);
  });

  it('keeps every navigation under one key without its address, and answers any navigation offline', async () => {
    const w = loadWorker();
    await w.lifecycle('install');
    const page = await w.handle(request('/?verified=1&oobCode=secret', 'navigate'));
    expect(page).not.toBe('untouched');
    expect(w.cached()).toEqual(['/', '/index.html']);
    w.state.online = false;
    for (const path of ['/?verified=1', '/?share=abc', '/some/deep/path', '/']) {
      const offline = await w.handle(request(path, 'navigate'));
      expect(offline === 'untouched' ? '' : offline.body).toBe(`body of ${ORIGIN}/?verified=1&oobCode=secret`);
    }
  });

  it('fetches modules and the stylesheet network first and answers them from the cache offline', async () => {
    const w = loadWorker((url) => response(url, `v1 ${url}`, url.endsWith('.css') ? 'text/css' : 'text/javascript'));
    await w.handle(request('/assets/index-abc.js'));
    await w.handle(request('/assets/index-abc.css'));
    expect(w.cached()).toEqual(['/assets/index-abc.js', '/assets/index-abc.css']);
    await w.handle(request('/assets/index-abc.css'));
    expect(w.fetched.filter((u) => u.endsWith('.css'))).toHaveLength(2);
    w.state.online = false;
    const css = await w.handle(request('/assets/index-abc.css'));
    expect(css === 'untouched' ? '' : css.body).toBe(`v1 ${ORIGIN}/assets/index-abc.css`);
    await expect(w.handle(request('/assets/never-loaded.js'))).rejects.toThrow();
  });

  it('never caches a script from another origin', async () => {
    const w = loadWorker((url) => response(url, 'lib', 'text/javascript'));
    const answer = await w.handle(request('https://cdn.example.com/lib.js', 'cors'));
    expect(answer).not.toBe('untouched');
    expect(w.cached()).toEqual([]);
  });

  it('answers other files cache first and stores only images, styles, fonts and wasm', async () => {
    const types: Record<string, string> = { '/icons/icon-32.png': 'image/png', '/manifest.json': 'application/json' };
    const w = loadWorker((url) => response(url, 'x', types[url.replace(ORIGIN, '')] ?? 'text/plain'));
    await w.handle(request('/icons/icon-32.png'));
    await w.handle(request('/icons/icon-32.png'));
    await w.handle(request('/manifest.json'));
    expect(w.fetched.map((u) => u.replace(ORIGIN, ''))).toEqual(['/icons/icon-32.png', '/manifest.json']);
    expect(w.cached()).toEqual(['/icons/icon-32.png']);
  });

  it('does not store an error answer', async () => {
    const w = loadWorker((url) => response(url, 'gone', 'text/html', 404));
    await w.handle(request('/?x=1', 'navigate'));
    await w.handle(request('/assets/a.js'));
    expect(w.cached()).toEqual([]);
  });
});
