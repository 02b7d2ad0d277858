// @vitest-environment jsdom
import { describe, expect, it, vi } from 'vitest';
import { act } from 'react';
import { createRoot } from 'react-dom/client';
import type { Fabric, FabricAnalysis, Wall } from '../model';
import '../ui/test-support';
import { type CoachServices, type QuiltCoach, useQuiltCoach } from './use-quilt-coach';
import { block, fabric, measured, wallOf } from './test-support';

let coach: QuiltCoach;
function Probe(props: { wall: Wall; fabrics: Fabric[]; on: boolean; services: CoachServices }) {
  coach = useQuiltCoach(props.wall, props.fabrics, props.on, props.services);
  return null;
}

const settle = () => act(async () => new Promise((r) => setTimeout(r, 0)));

describe('useQuiltCoach', () => {
  it('measures only while on, keeps its map when switched off, and asks the adviser once per design', async () => {
    const light = measured('', { valueCategory: 'light', avgLightness: 80 });
    const medium = measured('', { avgLightness: 50 });
    const measure = vi.fn(async (f: { id: string }) => (f.id === 'a' ? light : medium) as FabricAnalysis);
    const call = vi.fn(async (_request: unknown) => ({
      tips: [{ message: 'From the cloud', action: { type: 'try-border' } }],
    }));
    const services = { measure, call };
    const fabrics = [fabric('a'), fabric('b')];
    const wall = wallOf([block(0, 0, ['a', 'b'])]);
    const view = (w: Wall, on: boolean) => <Probe wall={w} fabrics={fabrics} on={on} services={services} />;

    const root = createRoot(document.createElement('div'));
    await act(async () => root.render(view(wall, false)));
    await settle();
    expect(measure).not.toHaveBeenCalled();
    expect(coach.tips).toEqual([]);
    expect(coach.aiStale).toBe(true);

    await act(async () => root.render(view(wall, true)));
    await settle();
    expect(measure).toHaveBeenCalledTimes(2);
    expect(coach.tips.map((t) => t.id)).toEqual(['value-no-darks', 'unfilled-regions']);
    expect(coach.aiStale).toBe(false);

    await act(async () => coach.fetchAiAdvice());
    await settle();
    expect(call).toHaveBeenCalledTimes(1);
    expect(call.mock.calls[0][0]).toMatchObject({ existingTips: coach.tips.map((t) => t.message), fabricCount: 2 });
    expect(coach.aiTips.map((t) => [t.message, t.action?.label])).toEqual([['From the cloud', 'try border']]);
    expect(coach.aiStale).toBe(true);
    await act(async () => coach.fetchAiAdvice());
    await settle();
    expect(call).toHaveBeenCalledTimes(1);

    const grown = { ...wall, rows: 5 };
    await act(async () => root.render(view(grown, true)));
    expect(coach.aiStale).toBe(false);

    await act(async () => root.render(view(grown, false)));
    expect(coach.tips).toEqual([]);
    expect(coach.fabricAnalyses.size).toBe(2);
    expect(coach.aiTips).toHaveLength(1);
    await act(async () => coach.fetchAiAdvice());
    expect(call).toHaveBeenCalledTimes(1);
    act(() => root.unmount());
  });
});
