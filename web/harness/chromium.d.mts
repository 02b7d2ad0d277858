import type { Browser, LaunchOptions } from '@playwright/test';

export const CHROMIUM_PATH: string;
export const CHROMIUM_ARGS: readonly string[];
export function chromiumLaunchOptions(extraArgs?: readonly string[]): LaunchOptions & { args: string[] };
export function launchChromium(extraArgs?: readonly string[]): Promise<Browser>;
