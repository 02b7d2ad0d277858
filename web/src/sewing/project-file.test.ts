import { describe, expect, it } from 'vitest';
import type { Fabric, Wall } from '../model';
import { INVALID_FILE, parseProjectFile, projectFileName, serializeProjectFile } from './project-file';

const fullWall: Wall = {
  rows: 3,
  cols: 2,
  blockSizeInches: 10,
  layout: 'straight',
  settingTriangles: [],
  settingFabricId: 'f2',
  blocks: [
    {
      id: 'block-7',
      templateId: 'custom-1',
      row: 1,
      col: 0,
      rotation: 90,
      flipH: true,
      fabricAssignments: [{ regionId: 'a', fabricId: 'f1', rotation: 45, scale: 1 }],
    },
  ],
  sashing: { enabled: true, widthInches: 1.5, fabricId: 'f1', cornerFabricId: 'f2' },
  border: { enabled: true, widthInches: 3, fabricId: 'f2', innerBorder: { widthInches: 1.5, fabricId: 'f1' } },
  customTemplates: [
    {
      id: 'custom-1',
      name: 'Mine',
      category: 'foundation',
      gridSize: 1,
      defaultSizeInches: 12,
      viewBox: '0 0 300 300',
      regions: [{ id: 'a', name: 'A', path: 'M 0 0 H 300 V 300 H 0 Z', defaultColor: '#7eb8d0' }],
    },
  ],
  applique: [
    {
      id: 'ap-1',
      shapeId: 'heart',
      svgPath: 'LETTER:Q',
      name: 'Q',
      fabricId: 'f1',
      x: 10,
      y: 20,
      width: 30,
      height: 30,
      rotation: 0,
      zIndex: 1,
    },
  ],
};

const fabrics: Fabric[] = [
  {
    id: 'f1',
    name: 'Navy',
    imageUrl: 'data:image/png;base64,AAAA',
    color: 'blue',
    tags: ['solid'],
    cropRect: { x: 1 },
  },
  { id: 'f2', name: 'Cream', imageUrl: 'https://example.test/cream.jpg' },
];

describe('project file', () => {
  it('writes its keys in order, leaves absent fields out and drops the crop', () => {
    const text = serializeProjectFile(fullWall, fabrics, 1234);
    expect(text).not.toMatch(/\s"|\n/);
    const data = JSON.parse(text);
    expect(Object.keys(data)).toEqual(['version', 'wall', 'fabrics', 'savedAt']);
    expect(data.version).toBe(1);
    expect(data.savedAt).toBe(1234);
    expect(Object.keys(data.fabrics[0])).toEqual(['id', 'name', 'color', 'tags', 'imageDataUrl']);
    expect(Object.keys(data.fabrics[1])).toEqual(['id', 'name', 'imageDataUrl']);
  });

  it('round-trips the wall exactly and the fabrics without their crop', () => {
    const back = parseProjectFile(serializeProjectFile(fullWall, fabrics, 1));
    expect(back?.wall).toEqual(fullWall);
    expect(back?.fabrics).toEqual([
      { id: 'f1', name: 'Navy', imageUrl: 'data:image/png;base64,AAAA', color: 'blue', tags: ['solid'] },
      { id: 'f2', name: 'Cream', imageUrl: 'https://example.test/cream.jpg' },
    ]);
  });

  it('reads a file with a byte order mark, a later version, or no fabrics', () => {
    const text = serializeProjectFile(fullWall, [], 1);
    expect(parseProjectFile(`\ufeff${text}`)?.wall).toEqual(fullWall);
    expect(parseProjectFile(text.replace('"version":1', '"version":2'))?.fabrics).toEqual([]);
  });

  it('opens nothing from an empty file', () => {
    expect(parseProjectFile('')).toBeNull();
    expect(parseProjectFile('\ufeff')).toBeNull();
  });

  it.each([
    ['version 0', { version: 0, wall: fullWall, fabrics: [] }],
    ['no wall', { version: 1, fabrics: [] }],
    ['no fabrics', { version: 1, wall: fullWall }],
    ['fabrics not a list', { version: 1, wall: fullWall, fabrics: { a: 1 } }],
    ['a wall that is not a wall', { version: 1, wall: { rows: 'many' }, fabrics: [] }],
    ['a wall with an impossible size', { version: 1, wall: { ...fullWall, rows: 0 }, fabrics: [] }],
    ['a fabric without an id', { version: 1, wall: fullWall, fabrics: [{ name: 'x', imageDataUrl: '' }] }],
    ['a list', [1, 2, 3]],
  ])('refuses %s', (_, data) => {
    expect(() => parseProjectFile(JSON.stringify(data))).toThrow(INVALID_FILE);
  });

  it('gives the parser message for text that is not JSON', () => {
    expect(() => parseProjectFile('not a quilt')).toThrow(SyntaxError);
  });

  it.each([
    ['data:image/jpeg;base64,xx', 'data:image/jpeg;base64,xx'],
    ['https://cdn.test/a.png', 'https://cdn.test/a.png'],
    ['http://cdn.test/a.png', ''],
    ['javascript:alert(1)', ''],
    ['data:text/html,<b>', ''],
    ['file:///etc/passwd', ''],
    ['', ''],
  ])('keeps the image address %s only when safe', (address, kept) => {
    const text = JSON.stringify({
      version: 1,
      wall: fullWall,
      fabrics: [{ id: 'x', name: 'X', imageDataUrl: address }],
    });
    expect(parseProjectFile(text)?.fabrics[0].imageUrl).toBe(kept);
  });

  it('names the file after the design, or "quilt"', () => {
    expect(projectFileName('quilt-design')).toBe('quilt-design.tessaline');
    expect(projectFileName('')).toBe('quilt.tessaline');
  });
});
