import { expect, it } from 'vitest';
import { currentProjectName, projectMeta, projectsButtonLabel, saveName } from './project-manager';

const entry = (id: string, name: string) => ({ id, name, savedAt: 0, rows: 4, cols: 5, blockCount: 3, fabricCount: 2 });

it.each([
  ['Quilt ', 'Barn', 'Quilt'],
  ['   ', 'Barn', 'Barn'],
  ['', null, 'Untitled Quilt'],
])('typed %j with current %j saves as %j', (typed, current, name) => {
  expect(saveName(typed, current)).toBe(name);
});

it('the current name comes from the device list first, then the cloud', () => {
  expect(currentProjectName('p', [entry('p', 'Here')], [entry('p', 'There')])).toBe('Here');
  expect(currentProjectName('p', [], [entry('p', 'There')])).toBe('There');
  expect(currentProjectName('gone', [entry('p', 'Here')], [])).toBeNull();
  expect(projectsButtonLabel(null)).toBe('Projects');
  expect(projectsButtonLabel('Barn')).toBe('Projects: Barn');
  expect(projectMeta(entry('p', 'x'))).toBe('4×5 · 3 blocks · 2 fabrics');
});
