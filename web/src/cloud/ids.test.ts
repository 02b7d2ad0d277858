import { describe, expect, it } from 'vitest';
import { asCollabId, asShareId, COLLAB_ALPHABET, communityId, generateCollabId } from './ids';

describe('start-up parameters read as ids', () => {
  it.each([
    ['0b9e3c1a-4f5d-4c2b-9a8e-1234567890ab', '0b9e3c1a-4f5d-4c2b-9a8e-1234567890ab'],
    ['../users/ann/projects/p1', null],
    ['0b9e3c1a-4f5d-4c2b-9a8e-1234567890ab/x', null],
    ['', null],
    [null, null],
  ])('share %s', (value, expected) => {
    expect(asShareId(value)).toBe(expected);
  });

  it.each([
    ['AbCd2345', 'AbCd2345'],
    ['AbCd234', null],
    ['AbCd23456', null],
    ['AbCd2340', null], // 0 is not in the alphabet
    ['AbCdIlo5', null],
    ['Ab/d2345', null],
  ])('collab %s', (value, expected) => {
    expect(asCollabId(value)).toBe(expected);
  });
});

describe('generateCollabId', () => {
  it('draws 8 symbols of the alphabet', () => {
    const id = generateCollabId();
    expect(id).toHaveLength(8);
    expect(asCollabId(id)).toBe(id);
  });

  it('draws again for bytes that would favour the first symbols', () => {
    // 255 and 220 lie above the last whole run of 55 (220 = 4 x 55) and must be skipped.
    const bytes = [255, 220, 0, 54, 55, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11];
    const id = generateCollabId((b) => {
      b.set(bytes.slice(0, b.length));
      return b;
    });
    expect(id).toBe(`${COLLAB_ALPHABET[0]}${COLLAB_ALPHABET[54]}${COLLAB_ALPHABET[0]}${COLLAB_ALPHABET.slice(1, 6)}`);
  });
});

it('community ids carry the author, the kind, the time and six base-36 characters', () => {
  expect(communityId('u1', 'block', 1700, () => 0.5)).toBe('u1_block-1700-i00000');
  expect(communityId('u1', 'design', 5, Math.random)).toMatch(/^u1_design-5-[0-9a-z]{6}$/);
});
