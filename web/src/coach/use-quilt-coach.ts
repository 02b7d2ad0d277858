// The quilt coach as one hook for the shell: the photo measurements, the local tips and the
// adviser's tips. Nothing of it is stored; a page load starts afresh.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { Fabric, FabricAnalysis, Wall } from '../model';
import { measureFabric } from '../fabrics';
import { askCoachAdvice } from '../cloud';
import { adviceRequest, signatureText } from './advice';
import { type AdviceState, createAdviceSession, INITIAL_ADVICE, isAiStale } from './advice-session';
import { coachCounts } from './counts';
import { type Measure, measuringPass } from './measuring';
import { localTips } from './rules';
import type { CoachAdviceRequest, CoachTip } from './types';

export interface QuiltCoach {
  tips: CoachTip[];
  aiTips: CoachTip[];
  aiLoading: boolean;
  aiStale: boolean;
  /** The last failed request's message, until the next request. */
  aiError: string | null;
  fetchAiAdvice: () => void;
  fabricAnalyses: ReadonlyMap<string, FabricAnalysis>;
}

export interface CoachServices {
  measure?: Measure;
  call?: (request: CoachAdviceRequest) => Promise<unknown>;
}

const EMPTY_ANALYSES: ReadonlyMap<string, FabricAnalysis> = new Map();

export function useQuiltCoach(
  wall: Wall,
  fabrics: readonly Fabric[],
  enabled: boolean,
  services: CoachServices = {},
): QuiltCoach {
  const measure = services.measure ?? measureFabric;
  const [fabricAnalyses, setAnalyses] = useState<ReadonlyMap<string, FabricAnalysis>>(EMPTY_ANALYSES);
  const [advice, setAdvice] = useState<AdviceState>(INITIAL_ADVICE);
  const call = services.call ?? askCoachAdvice;
  const session = useRef(
    createAdviceSession({ call: (r) => call(r), now: Date.now, log: console.error }, setAdvice),
  ).current;

  // Runs on switching on and on every new fabric list; the clean-up marks the pass as overtaken.
  useEffect(() => {
    if (!enabled) return;
    let live = true;
    measuringPass(fabrics, measure, () => live).then((map) => {
      if (map) setAnalyses(map);
    });
    return () => {
      live = false;
    };
  }, [fabrics, enabled, measure]);

  // Counting walks every assignment, so it waits until the coach is on.
  const counts = useMemo(() => (enabled ? coachCounts(wall) : null), [wall, enabled]);
  const tips = useMemo(
    () => (counts ? localTips(wall, fabrics, fabricAnalyses, enabled, counts) : []),
    [counts, wall, fabrics, fabricAnalyses, enabled],
  );
  const signature = useMemo(() => (counts ? signatureText(wall, fabrics, counts) : ''), [counts, wall, fabrics]);

  const latest = useRef({ wall, fabrics, fabricAnalyses, enabled, tips, counts, signature });
  latest.current = { wall, fabrics, fabricAnalyses, enabled, tips, counts, signature };
  const fetchAiAdvice = useCallback(() => {
    const now = latest.current;
    if (!now.enabled || now.wall.blocks.length === 0 || !now.counts) return;
    const messages = now.tips.map((t) => t.message);
    const request = adviceRequest(now.wall, now.fabrics, now.fabricAnalyses, messages, now.counts);
    void session.ask(request, now.signature);
  }, [session]);

  return {
    tips,
    aiTips: advice.aiTips,
    aiLoading: advice.aiLoading,
    aiStale: isAiStale(enabled, wall.blocks.length, signature, advice.lastSignature),
    aiError: advice.aiError,
    fetchAiAdvice,
    fabricAnalyses,
  };
}
