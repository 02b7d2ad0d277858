// Tessaline's offline worker: keeps the entry page and the modules the page has used, so the
// design wall opens without a network. The build replaces the host list below with the cloud
// client's hosts; requests to them always go to the network.
const CACHE_NAME = 'tessaline-v106';
const PRECACHE = ['/', '/index.html'];
const NEVER_TOUCHED_HOSTS = /*CLOUD_HOSTS*/ [];
// Every navigation is kept under this one key: addresses of navigations can carry e-mail action
// codes or share ids, which must not be written to Cache Storage.
const ENTRY_KEY = '/index.html';
// vite preview (and other servers) answer with Vary: Origin, which a navigation never matches.
const MATCH = { ignoreVary: true };
const CACHEABLE_TYPES = ['text/css', 'image/', 'font/', 'application/wasm'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE_NAME).then((cache) => cache.addAll(PRECACHE)));
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n !== CACHE_NAME).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

function neverTouched(request) {
  if (request.method !== 'GET') return true;
  const url = request.url;
  if (url.startsWith('chrome-extension') || url.includes('/api/')) return true;
  let host;
  try {
    host = new URL(url).hostname;
  } catch {
    return true;
  }
  return NEVER_TOUCHED_HOSTS.includes(host);
}

function ownOk(response) {
  return (
    response.ok &&
    response.type === 'basic' &&
    new URL(response.url || self.location.href).origin === self.location.origin
  );
}

async function networkFirst(request, navigation) {
  const cache = await caches.open(CACHE_NAME);
  const key = navigation ? ENTRY_KEY : request;
  try {
    const response = await fetch(request);
    if (ownOk(response) && !response.redirected) await cache.put(key, response.clone());
    return response;
  } catch (error) {
    // Offline: any navigation gets the entry page, whatever its path or query; the page reads
    // its own address.
    const cached = (await cache.match(key, MATCH)) || (navigation ? await cache.match('/', MATCH) : undefined);
    if (cached) return cached;
    throw error;
  }
}

async function cacheFirst(request) {
  const cache = await caches.open(CACHE_NAME);
  const cached = await cache.match(request, MATCH);
  if (cached) return cached;
  const response = await fetch(request);
  const type = response.headers.get('content-type') || '';
  if (ownOk(response) && CACHEABLE_TYPES.some((t) => type.includes(t))) await cache.put(request, response.clone());
  return response;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (neverTouched(request)) return;
  const navigation = request.mode === 'navigate';
  if (navigation || request.url.endsWith('.js') || request.url.includes('/assets/')) {
    event.respondWith(networkFirst(request, navigation));
  } else {
    event.respondWith(cacheFirst(request));
  }
});
