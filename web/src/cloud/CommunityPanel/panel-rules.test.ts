import { expect, it } from 'vitest';
import { searchTag } from './panel-rules';

it.each([
  ['baby', 'star', 'baby'],
  ['', '  Star ', 'star'],
  ['', '   ', undefined],
])('category %j with %j typed searches %j', (category, typed, tag) => {
  expect(searchTag(category, typed)).toBe(tag);
});
