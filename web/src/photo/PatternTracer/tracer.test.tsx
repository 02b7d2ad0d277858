// @vitest-environment jsdom
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { setGateway } from '../../cloud';
import { createFakeGateway, testUser, type FakeGateway } from '../../cloud/gateway-fake';
import { element, mount, unmountAll } from '../../ui/test-support';
import { PatternTracer } from './PatternTracer';

const PHOTO = 'data:image/jpeg;base64,/9j/AAAA';
vi.mock('../photo-file', () => ({
  readPhotoFile: async () => ({ ok: true, dataUrl: PHOTO, mimeType: 'image/jpeg', size: { width: 8, height: 8 } }),
}));

let gw: FakeGateway;
beforeEach(() => {
  gw = createFakeGateway();
  setGateway(gw);
  vi.spyOn(console, 'error').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});
afterEach(() => {
  unmountAll();
  setGateway(null);
  vi.restoreAllMocks();
});

const settle = () => act(async () => new Promise((r) => setTimeout(r, 0)));
const button = (root: HTMLElement, text: string) => {
  const found = [...root.querySelectorAll('button')].find((b) => b.textContent === text && !b.closest('[hidden]'));
  if (!found) throw new Error(`no button ${text}`);
  return found;
};
const click = (el: Element) => act(async () => (el as HTMLElement).click());

async function choosePhoto(root: HTMLElement) {
  const input = element<HTMLInputElement>(root, '[data-testid="match-file"]');
  Object.defineProperty(input, 'files', {
    value: [new File(['x'], 'b.jpg', { type: 'image/jpeg' })],
    configurable: true,
  });
  await act(async () => input.dispatchEvent(new Event('change', { bubbles: true })));
  await settle();
}

describe('Pattern Match', () => {
  it('sends the photo with every library name and shows the reply as text only', async () => {
    gw.matchReplies = [
      { name: '<img src=x onerror=alert(1)>Star', description: '<b>bold</b>', matches: ['Ohio Star'] },
    ];
    const root = await mount(<PatternTracer onSave={vi.fn()} onClose={vi.fn()} />);
    await choosePhoto(root);
    await click(button(root, 'Find Matching Blocks'));
    await settle();
    const [, request] = gw.calls.find((c) => c[0] === 'matchBlockImage') ?? [];
    expect(request).toMatchObject({ imageBase64: '/9j/AAAA', mimeType: 'image/jpeg' });
    expect((request as { templateNames: string[] }).templateNames).toHaveLength(96);
    expect(element(root, '.match-looks').textContent).toBe('Looks like: <img src=x onerror=alert(1)>Star');
    expect(root.querySelector('.match-looks img, .match-description b')).toBeNull();
    expect(element(root, '.match-card').textContent).toContain('Best Match');
  });

  it.each([
    [
      'a failure with its message',
      Object.assign(new Error('Sign in to use this feature.'), { code: 'unauthenticated' }),
      'Sign in to use this feature.',
    ],
    ['a time-out', { code: 'functions/deadline-exceeded', message: 'deadline-exceeded' }, 'deadline-exceeded'],
    ['a failure without a message', 'boom', 'AI matching failed. Try again or search manually.'],
  ])('%s shows the banner and keeps the photo; the button tries again', async (_label, failure, banner) => {
    gw.failNext('matchBlockImage', failure);
    gw.matchReplies = [{ name: 'Nine Patch', description: '', matches: ['Nine Patch'] }];
    const root = await mount(<PatternTracer onSave={vi.fn()} onClose={vi.fn()} />);
    await choosePhoto(root);
    await click(button(root, 'Find Matching Blocks'));
    await settle();
    expect(element(root, '[role="alert"]').textContent).toBe(banner);
    expect(element<HTMLImageElement>(root, 'img[alt="Uploaded block"]').src).toBe(PHOTO);
    await click(button(root, 'Find Matching Blocks'));
    await settle();
    expect(gw.calls.filter((c) => c[0] === 'matchBlockImage')).toHaveLength(2);
    expect(element(root, '.match-card-name').textContent).toBe('Nine Patch');
  });

  it('a reply without matches fails like a failed call', async () => {
    gw.matchReplies = [{ name: 'x' }];
    const root = await mount(<PatternTracer onSave={vi.fn()} onClose={vi.fn()} />);
    await choosePhoto(root);
    await click(button(root, 'Find Matching Blocks'));
    await settle();
    expect(element(root, '[role="alert"]').textContent).toBe('AI matching failed. Try again or search manually.');
  });

  it('hands back the chosen template and the photo', async () => {
    gw.matchReplies = [{ name: '', description: '', matches: ['Log Cabin'] }];
    const onSave = vi.fn();
    const root = await mount(<PatternTracer onSave={onSave} onClose={vi.fn()} />);
    await choosePhoto(root);
    await click(button(root, 'Find Matching Blocks'));
    await settle();
    await click(element(root, '.match-card'));
    await click(button(root, 'Use This Block'));
    expect(onSave).toHaveBeenCalledWith(expect.objectContaining({ name: 'Log Cabin' }), PHOTO);
  });
});

describe('the window', () => {
  it('shows both mode buttons and the close button on its own; the trace view survives a look at matching', async () => {
    const onClose = vi.fn();
    const root = await mount(<PatternTracer onSave={vi.fn()} onClose={onClose} />);
    expect(element(root, '.tracer-veil')).toBeTruthy();
    await click(button(root, 'Trace'));
    const trace = element(root, '.tracer-trace-view');
    expect(trace.hidden).toBe(false);
    await click(button(root, 'Pattern Match'));
    expect(element(root, '.tracer-trace-view')).toBe(trace);
    expect(trace.hidden).toBe(true);
    await click(button(root, '×'));
    expect(onClose).toHaveBeenCalled();
  });

  it.each([
    ['match', true, false],
    ['trace', false, true],
  ] as const)('embedded with forceMode %s: no veil, no mode buttons', async (mode, matchShown, traceShown) => {
    const root = await mount(<PatternTracer onSave={vi.fn()} onClose={vi.fn()} embedded forceMode={mode} />);
    expect(root.querySelector('.tracer-veil, .tracer-modes')).toBeNull();
    expect(root.querySelector('.match-upload') !== null).toBe(matchShown);
    expect(element(root, '.tracer-trace-view').hidden).toBe(!traceShown);
  });

  it('embedded without forceMode shows the smaller mode buttons', async () => {
    const root = await mount(<PatternTracer onSave={vi.fn()} onClose={vi.fn()} embedded />);
    expect(element(root, '.tracer-modes.small')).toBeTruthy();
  });
});

describe('trace drafts', () => {
  const draft = (name: string, updatedAt: number) => ({
    name,
    imageUrl: 'data:image/png;base64,AA',
    lines: [{ id: 'a', x1: 0, y1: 300, x2: 600, y2: 300 }],
    updatedAt,
  });

  it('lists the signed-in user drafts newest first and never shows them to the next user', async () => {
    gw.drafts.set('u1/draft-1', draft('Old', 1));
    gw.drafts.set('u1/draft-2', draft('New', 2));
    gw.drafts.set('u2/draft-3', draft('Theirs', 3));
    gw.emit(testUser({ uid: 'u1' }));
    const root = await mount(<PatternTracer onSave={vi.fn()} onClose={vi.fn()} forceMode="trace" />);
    await settle();
    expect([...root.querySelectorAll('.tracer-draft-name')].map((n) => n.textContent)).toEqual(['New', 'Old']);
    await act(async () => gw.emit(testUser({ uid: 'u2' })));
    await settle();
    expect([...root.querySelectorAll('.tracer-draft-name')].map((n) => n.textContent)).toEqual(['Theirs']);
    await act(async () => gw.emit(null));
    expect(root.querySelector('.tracer-drafts')).toBeNull();
    expect(root.textContent).toContain('Sign in to save drafts and blocks to your account.');
  });

  it('drops a list read that finishes after the user changed', async () => {
    gw.drafts.set('u1/draft-1', draft('Mine', 1));
    let release: () => void = () => {};
    const slow = gw.listTraceDrafts;
    gw.listTraceDrafts = (uid) => (uid === 'u1' ? new Promise((r) => (release = () => r(slow(uid)))) : slow(uid));
    gw.emit(testUser({ uid: 'u1' }));
    const root = await mount(<PatternTracer onSave={vi.fn()} onClose={vi.fn()} forceMode="trace" />);
    await settle();
    await act(async () => gw.emit(testUser({ uid: 'u2' })));
    await settle();
    await act(async () => release());
    await settle();
    expect(root.querySelectorAll('.tracer-draft')).toHaveLength(0);
    expect(root.textContent).toContain('No drafts yet.');
  });

  it('refuses a stored draft with lines off the board, with a console warning', async () => {
    gw.drafts.set('u1/draft-1', { ...draft('Bad', 1), lines: [{ id: 'a', x1: -5, y1: 0, x2: 9000, y2: 0 }] });
    gw.emit(testUser({ uid: 'u1' }));
    const root = await mount(<PatternTracer onSave={vi.fn()} onClose={vi.fn()} forceMode="trace" />);
    await settle();
    await click(button(root, 'Resume'));
    expect(console.warn).toHaveBeenCalledWith(expect.stringContaining('a line lies off the board'));
    expect(root.querySelector('[data-testid="trace-board"]')).toBeNull();
  });

  it('resumes a sound draft onto the board with its lines and name', async () => {
    gw.drafts.set('u1/draft-1', draft('Half', 1));
    gw.emit(testUser({ uid: 'u1' }));
    const root = await mount(<PatternTracer onSave={vi.fn()} onClose={vi.fn()} forceMode="trace" />);
    await settle();
    await click(button(root, 'Resume'));
    expect(root.querySelectorAll('line.trace-line')).toHaveLength(1);
    expect(root.textContent).toContain('1 lines');
  });
});
