// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { act } from 'react';
import { element, mount, unmountAll } from '../ui/test-support';
import { ColorPaletteExplorer } from './ColorPaletteExplorer';
import type { PaletteServices } from './palette-runs';
import { fabric } from './test-support';

afterEach(unmountAll);

const colours: Record<string, [number, number, number]> = {
  red: [255, 0, 0],
  cyan: [0, 255, 255],
  grey: [128, 128, 128],
};
const services: PaletteServices = {
  average: async (address) => colours[address.split(',')[1]],
  photoPixels: async () => new Uint8ClampedArray([0, 250, 250, 255]),
  log: () => {},
};
const settle = () => act(async () => new Promise((r) => setTimeout(r, 0)));

describe('ColorPaletteExplorer', () => {
  it('From Fabric: tiles for fabrics with photos, relations and counted groups; each tab keeps its results', async () => {
    const fabrics = [
      fabric('red', 'Red'),
      fabric('cyan', 'Cyan'),
      fabric('grey', 'Grey'),
      { ...fabric('none'), imageUrl: '' },
    ];
    const onClose = vi.fn();
    const host = await mount(<ColorPaletteExplorer fabrics={fabrics} onClose={onClose} services={services} />);
    expect(host.querySelectorAll('.palette-fabric-tile')).toHaveLength(3);
    expect(host.textContent).toContain('Select a fabric above to see matches.');
    await act(async () => element<HTMLButtonElement>(host, '.palette-fabric-tile[title="Red"]').click());
    await settle();
    expect(element(host, '.palette-fabric-tile.selected').title).toBe('Red');
    expect([...host.querySelectorAll('.palette-swatch-hex')].map((e) => e.textContent)).toEqual([
      '#ff0000',
      '#00ffff',
      '#ff0080',
      '#ff8000',
      '#0000ff',
      '#00ff00',
    ]);
    expect([...host.querySelectorAll('.palette-match-count')].map((e) => e.textContent)).toEqual([
      '1 match',
      'No matches',
      'No matches',
      'No matches',
      'No matches',
    ]);
    const tabs = [...host.querySelectorAll<HTMLButtonElement>('.community-tab')];
    await act(async () => tabs[1].click());
    expect(tabs[1].className).toBe('community-tab active');
    expect(host.textContent).toContain('Upload an inspiration photo');
    await act(async () => tabs[0].click());
    expect(host.querySelectorAll('.palette-swatch')).toHaveLength(6);
    await act(async () => element<HTMLButtonElement>(host, '.palette-close').click());
    expect(onClose).toHaveBeenCalled();
  });

  it('says so when no fabric has a photo', async () => {
    const host = await mount(<ColorPaletteExplorer fabrics={[]} onClose={() => {}} services={services} />);
    expect(host.textContent).toContain('No fabrics in your library yet. Add some fabrics to explore color palettes.');
  });
});
