// The callable functions answer a page in Chromium through the functions emulator of the local
// stack, cross-origin as the app calls them, and refuse a signed-out caller.
// @ts-expect-error -- a plain ES module of the stack scripts, without type declarations
import { emulatorToken, functionUrl } from '../../cloud/stack/stack.mjs';
import { expect, test } from './fixtures/cloud';

test('matchBlockImage answers a signed-in page and refuses a signed-out one', async ({ page, cloud }) => {
  await page.goto('/');
  const url = functionUrl(cloud, 'matchBlockImage') as string;
  const data = {
    imageBase64: 'iVBORw0KGgo=',
    mimeType: 'image/png',
    templateNames: ['Nine Patch', 'Ohio Star', 'Log Cabin'],
  };
  const call = (token: string) =>
    page.evaluate(
      async ({ url, data, token }) => {
        const headers: Record<string, string> = { 'content-type': 'application/json' };
        if (token) headers.Authorization = `Bearer ${token}`;
        const res = await fetch(url, { method: 'POST', headers, body: JSON.stringify({ data }) });
        return { status: res.status, body: await res.json() };
      },
      { url, data, token },
    );
  const signedOut = await call('');
  expect(signedOut.status).toBe(401);
  expect(signedOut.body.error.message).toBe('Sign in to use this feature.');
  const first = await call(emulatorToken('chromium-caller') as string);
  expect(first.status).toBe(200);
  expect([...first.body.result.matches].sort()).toEqual(['Log Cabin', 'Nine Patch', 'Ohio Star']);
  const again = await call(emulatorToken('chromium-caller') as string);
  expect(again.body.result).toEqual(first.body.result);
});
