// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act } from 'react';
import { element, mount, unmountAll } from '../ui/test-support';
import { ASK_STALE_TITLE, ASK_TITLE, CoachPanel, type CoachPanelProps } from './CoachPanel';
import type { CoachTip } from './types';

afterEach(unmountAll);

const local: CoachTip[] = [
  { id: 'value-no-darks', message: 'No darks', category: 'value', severity: 'tip' },
  {
    id: 'unfilled-regions',
    message: 'Fill',
    category: 'technique',
    severity: 'heads-up',
    action: { label: 'Auto-fill empty regions', type: 'fill-empty' },
  },
];
const ai: CoachTip[] = [{ id: 'ai-0-5', message: '<b>bold</b>', category: 'x', severity: 'tip' }];

function props(over: Partial<CoachPanelProps> = {}, coach: Partial<CoachPanelProps['coach']> = {}): CoachPanelProps {
  return {
    coach: {
      tips: local,
      aiTips: ai,
      aiLoading: false,
      aiStale: false,
      aiError: null,
      fetchAiAdvice: vi.fn(),
      ...coach,
    },
    hasBlocks: true,
    dismissedTipIds: new Set(),
    onDismiss: vi.fn(),
    onAction: vi.fn(),
    position: null,
    onMove: vi.fn(),
    ...over,
  };
}

const ask = (host: HTMLElement) => element<HTMLButtonElement>(host, '.coach-tips-header button');

describe('CoachPanel', () => {
  it('shows local tips, then AI tips as text with their badge, leaving dismissed ones out', async () => {
    const host = await mount(<CoachPanel {...props({ dismissedTipIds: new Set(['value-no-darks']) })} />);
    const rows = [...host.querySelectorAll('.coach-tip')];
    expect(rows.map((r) => r.className)).toEqual(['coach-tip coach-tip-heads-up', 'coach-tip coach-tip-ai']);
    expect(rows[1].querySelector('.coach-tip-badge-ai')?.textContent).toBe('AI');
    expect(rows[1].querySelector('.coach-tip-message')?.textContent).toBe('<b>bold</b>');
    expect(rows[1].querySelector('b')).toBeNull();
  });

  it('runs the action, then dismisses the tip; the cross only dismisses', async () => {
    const p = props();
    const host = await mount(<CoachPanel {...p} />);
    const button = element<HTMLButtonElement>(host, '.coach-action-btn');
    expect(button.title).toBe('Auto-fill empty regions');
    await act(async () => button.click());
    expect(p.onAction).toHaveBeenCalledWith({ label: 'Auto-fill empty regions', type: 'fill-empty' });
    expect(p.onDismiss).toHaveBeenCalledWith('unfilled-regions');
    const cross = element<HTMLButtonElement>(host, '[data-tip-id="ai-0-5"] .warning-dismiss');
    expect(cross.title).toBe('Dismiss this tip');
    await act(async () => cross.click());
    expect(p.onDismiss).toHaveBeenLastCalledWith('ai-0-5');
    expect(p.onAction).toHaveBeenCalledTimes(1);
  });

  it.each<[string, Partial<CoachPanelProps['coach']>, boolean, string, boolean, string]>([
    ['idle', {}, true, '⭐ Ask AI Coach', false, ASK_TITLE],
    ['loading', { aiLoading: true }, true, 'Thinking...', true, ASK_TITLE],
    ['no blocks', {}, false, '⭐ Ask AI Coach', true, ASK_TITLE],
    ['stale with AI tips', { aiStale: true }, true, '⭐ Ask AI Coach', true, ASK_STALE_TITLE],
    ['stale without AI tips', { aiStale: true, aiTips: [] }, true, '⭐ Ask AI Coach', false, ASK_TITLE],
  ])('the ask button when %s', async (_, coach, hasBlocks, text, disabled, title) => {
    const host = await mount(<CoachPanel {...props({ hasBlocks }, coach)} />);
    expect(ask(host).textContent).toBe(text);
    expect(ask(host).disabled).toBe(disabled);
    expect(ask(host).title).toBe(title);
  });

  it('shows only its header with no tips, and the failure under it', async () => {
    const host = await mount(<CoachPanel {...props({}, { tips: [], aiTips: [], aiError: 'Sign in first' })} />);
    expect(host.querySelectorAll('.coach-tip')).toHaveLength(0);
    expect(element(host, '[role="alert"]').textContent).toBe('Sign in first');
  });

  it('follows the pointer from where the header was grabbed', async () => {
    const p = props();
    const host = await mount(<CoachPanel {...p} />);
    const header = element(host, '.coach-tips-header');
    vi.spyOn(element(host, '.coach-tips'), 'getBoundingClientRect').mockReturnValue({ left: 296, top: 140 } as DOMRect);
    const fire = (type: string, x: number, y: number) =>
      act(async () => {
        header.dispatchEvent(new MouseEvent(type, { bubbles: true, clientX: x, clientY: y }));
      });
    await fire('pointerdown', 300, 150);
    await fire('pointermove', 250, 400);
    expect(p.onMove).toHaveBeenLastCalledWith({ x: 246, y: 390 });
    await fire('pointerup', 250, 400);
    await fire('pointermove', 10, 10);
    expect(p.onMove).toHaveBeenCalledTimes(1);
  });
});
