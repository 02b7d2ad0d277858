import { describe, expect, it } from 'vitest';
import { fabricBackground } from './fabric-image';

describe('fabric backgrounds', () => {
  it('falls back to the colour when the address may not be drawn', () => {
    expect(fabricBackground('https://x.test/f.png', '#d4c8b8')).toBe('url("https://x.test/f.png") center/cover');
    expect(fabricBackground('javascript:void(0)', '#d4c8b8')).toBe('#d4c8b8');
    expect(fabricBackground(undefined, '#8b7355')).toBe('#8b7355');
  });
});
