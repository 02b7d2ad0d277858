import { describe, expect, it } from 'vitest';
import { regionColor } from './region-color';

describe('a region colour', () => {
  it.each([
    ['#a1B2c3', '#a1B2c3'],
    ['#000000', '#000000'],
    ['#fff', undefined],
    ['#a1b2c3 ', undefined],
    [' #a1b2c3', undefined],
    ['#a1b2c3ff', undefined],
    ['red', undefined],
    ['url(#other-pattern)', undefined],
    ['#a1b2c3"/><script>', undefined],
    ['#a1b2c3\n', undefined],
    ['', undefined],
    [undefined, undefined],
    [0xa1b2c3, undefined],
  ])('%j passes as %j', (value, expected) => {
    expect(regionColor(value)).toBe(expected);
  });
});
