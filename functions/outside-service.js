// The one way a callable asks an outside service: a JSON POST to the configured address, no
// redirects followed, a time limit, and the reply handed to the caller's own reader, which keeps
// only the fields and sizes the client expects.
'use strict';

/** The reader's result for the service's JSON reply; `what` names the service in errors. */
async function askOutsideService(url, request, { what, timeoutMs, read }) {
  const res = await fetch(url, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify(request),
    redirect: 'error',
    signal: AbortSignal.timeout(timeoutMs),
  });
  if (!res.ok) throw new Error(`the ${what} service answered ${res.status}`);
  return read(await res.json());
}

module.exports = { askOutsideService };
