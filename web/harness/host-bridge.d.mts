import type { Page } from '@playwright/test';

export interface HostChannelLike {
  readonly id: number;
  onmessage: (message: unknown) => void;
}

export interface HostFakeCall {
  command: string;
  args: unknown;
  options?: unknown;
}

/** A command's answer: a value, `{ error }`, or `{ progress, stepMs?, settle? }` (see host-bridge.mjs). */
export type HostAnswers = Record<string, unknown>;

export interface HostBridgeFake {
  readonly calls: HostFakeCall[];
  readonly table: HostAnswers;
  readonly closed: number[];
  readonly bridge: {
    Channel: new (onmessage?: (message: unknown) => void) => HostChannelLike;
    unregisterCallback(id: number): void;
    invoke(command: string, args?: unknown, options?: unknown): Promise<unknown>;
  };
  send(command: string, message: unknown): void;
  emit(event: string, payload: unknown): void;
  plainCalls(): { command: string; args: Record<string, unknown>; options?: { headers?: Record<string, string> } }[];
}

export function fakeHostBridge(answers?: HostAnswers, target?: object | null): HostBridgeFake;
export function injectFakeHost(page: Page, answers?: HostAnswers, options?: { cloudPrompt?: boolean }): Promise<void>;
