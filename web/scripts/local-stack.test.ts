import { describe, expect, it } from 'vitest';
import { localStackMiddleware, localStackScript, stackBasePort, withLocalStackTag } from './local-stack.ts';

function answer(middleware: ReturnType<typeof localStackMiddleware>, url: string) {
  let body: string | null = null;
  let passed = false;
  const headers: Record<string, string> = {};
  const res = {
    setHeader: (k: string, v: string) => {
      headers[k] = v;
    },
    end: (text: string) => {
      body = text;
    },
  };
  // biome-ignore lint/suspicious/noExplicitAny: a stand-in of the server's request and response
  middleware({ url } as any, res as any, () => {
    passed = true;
  });
  return { body: body as string | null, passed, headers };
}

/** What the page's global holds after the script runs over `before`. */
function run(script: string, before?: number): unknown {
  const window: { __TESSALINE_LOCAL_STACK__?: number } = {};
  if (before !== undefined) window.__TESSALINE_LOCAL_STACK__ = before;
  new Function('window', script)(window);
  return window.__TESSALINE_LOCAL_STACK__;
}

describe('the local stack port at run time', () => {
  it.each([
    ['9300', 9300],
    [' 8180 ', 8180],
    ['65530', 65530],
    ['65531', null],
    ['0', null],
    ['80a', null],
    ['-1', null],
    ['', null],
    [undefined, null],
  ])('CLOUD_PORT=%j is the first port %j', (value, expected) => {
    expect(stackBasePort(value)).toBe(expected);
  });

  it('answers the script with the CLOUD_PORT the server was started with, else the build port', () => {
    const moved = answer(localStackMiddleware(8180, '9300'), '/local-stack.js?v=1');
    expect(run(moved.body ?? '')).toBe(9300);
    expect(moved.headers['Cache-Control']).toBe('no-store');
    expect(run(answer(localStackMiddleware(8180, undefined), '/local-stack.js').body ?? '')).toBe(8180);
    expect(run(answer(localStackMiddleware(8180, 'nonsense'), '/local-stack.js').body ?? '')).toBe(8180);
    const other = answer(localStackMiddleware(8180, '9300'), '/assets/local-stack.js');
    expect(other.passed).toBe(true);
    expect(other.body).toBeNull();
  });

  it('keeps a port the desktop program or a journey set first', () => {
    expect(run(localStackScript(8180), 20000)).toBe(20000);
    expect(run(localStackScript(8180))).toBe(8180);
  });

  it('loads the script before the main module', () => {
    const html =
      '<html><head><title>T</title></head><body><script type="module" src="/assets/main.js"></script></body></html>';
    const tagged = withLocalStackTag(html);
    expect(tagged.indexOf('<script src="/local-stack.js"></script>')).toBeGreaterThan(0);
    expect(tagged.indexOf('/local-stack.js')).toBeLessThan(tagged.indexOf('/assets/main.js'));
  });
});
