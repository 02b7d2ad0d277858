import { beforeEach, describe, expect, it } from 'vitest';
import { createFakeGateway, type FakeGateway } from '../cloud/gateway-fake';
import { AI_FAILED_TEXT, type AdviceState, createAdviceSession, isAiStale } from './advice-session';
import type { CoachAdviceRequest } from './types';

const request = (blockCount: number) => ({ blockCount }) as unknown as CoachAdviceRequest;

let gw: FakeGateway;
let logged: unknown[][];
let states: AdviceState[];
const session = () =>
  createAdviceSession({ call: (r) => gw.getCoachAdvice(r), now: () => 99, log: (...a) => logged.push(a) }, (s) =>
    states.push(s),
  );

beforeEach(() => {
  gw = createFakeGateway();
  logged = [];
  states = [];
});

describe('advice session', () => {
  it('sends, maps the reply, and does not send the same request twice', async () => {
    gw.coachAdvice = () => ({ tips: [{ message: 'Hi' }] });
    const s = session();
    await s.ask(request(1), 'sig-1');
    expect(s.state).toMatchObject({ aiLoading: false, aiError: null, lastSignature: 'sig-1' });
    expect(s.state.aiTips.map((t) => t.id)).toEqual(['ai-0-99']);
    await s.ask(request(1), 'sig-1');
    expect(gw.calls.filter((c) => c[0] === 'getCoachAdvice')).toHaveLength(1);
    expect(s.state.aiLoading).toBe(false);
  });

  it('a failure is not recorded as sent: the message shows, old tips stay, and pressing again sends again', async () => {
    gw.coachAdvice = () => ({ tips: [{ message: 'Kept' }] });
    const s = session();
    await s.ask(request(1), 'sig-1');
    gw.failNext('getCoachAdvice', { code: 'functions/unauthenticated', message: 'Sign in to ask the AI Coach. [401]' });
    await s.ask(request(2), 'sig-2');
    expect(s.state).toMatchObject({
      aiError: 'Sign in to ask the AI Coach.',
      lastSignature: 'sig-1',
      aiLoading: false,
    });
    expect(s.state.aiTips.map((t) => t.message)).toEqual(['Kept']);
    expect(logged[0][0]).toBe('AI Coach error:');
    gw.failNext('getCoachAdvice', new Error(''));
    await s.ask(request(2), 'sig-2');
    expect(s.state.aiError).toBe(AI_FAILED_TEXT);
    gw.coachAdvice = () => ({ tips: [] });
    await s.ask(request(2), 'sig-2');
    expect(gw.calls.filter((c) => c[0] === 'getCoachAdvice')).toHaveLength(4);
    expect(s.state).toMatchObject({ aiError: null, aiTips: [], lastSignature: 'sig-2' });
  });

  it('stays loading while the reply is on its way', async () => {
    let answer: (v: unknown) => void = () => {};
    gw.coachAdvice = () => new Promise((r) => (answer = r));
    const s = session();
    const asked = s.ask(request(1), 'sig');
    await Promise.resolve();
    expect(s.state.aiLoading).toBe(true);
    answer({ tips: [{ message: 'Late' }] });
    await asked;
    expect(s.state.aiLoading).toBe(false);
    expect(s.state.aiTips[0].message).toBe('Late');
  });
});

describe('isAiStale', () => {
  it.each([
    [true, 3, 'a', 'b', false],
    [true, 3, 'a', '', false],
    [true, 3, 'a', 'a', true],
    [false, 3, 'a', 'b', true],
    [true, 0, 'a', 'b', true],
  ])('on %s, %i blocks, signature %s vs %s: %s', (on, blocks, sig, last, stale) => {
    expect(isAiStale(on, blocks, sig, last)).toBe(stale);
  });
});
