import { describe, expect, it } from 'vitest';
import { BLOCK_TEMPLATES } from '../../catalogue';
import {
  buildMatchLibrary,
  MATCH_FAILED,
  matchedTemplates,
  matchErrorText,
  matchRequest,
  readMatchReply,
  searchLibrary,
} from './library';

const library = buildMatchLibrary();
const names = (reply: Partial<{ name: string; matches: string[] }>) =>
  matchedTemplates({ name: '', description: '', matches: [], ...reply }, library).map((t) => t.name);

describe('the match library', () => {
  it('holds the 80 built-in templates then the 16 seasonal ones, each id once', () => {
    expect(library).toHaveLength(96);
    expect(library.slice(0, 80)).toEqual(BLOCK_TEMPLATES);
    expect(new Set(library.map((t) => t.id)).size).toBe(96);
  });

  it('sends the payload after the first comma, the type and every name in library order', () => {
    const request = matchRequest('data:image/png;base64,AAAA,BB', '', library);
    expect(request.imageBase64).toBe('AAAA,BB');
    expect(request.mimeType).toBe('image/jpeg');
    expect(request.templateNames).toEqual(library.map((t) => t.name));
  });
});

describe('matching a reply', () => {
  it('matches names, drops unknown ones and tops up to 12 from the reply name', () => {
    expect(names({ name: 'Sawtooth Star', matches: ['ohio star', 'Nine Patch ', 'Star Burst'] })).toEqual([
      'Ohio Star',
      'Nine Patch',
      'Friendship Star',
      'Sawtooth Star',
      'Variable Star',
      'Evening Star',
      "Dutchman's Star",
      'Lone Star Point',
      "Hunter's Star",
      'LeMoyne Star',
      'North Star',
      'Cathedral Star',
    ]);
  });

  it.each([
    ['the same template twice in different case gives it once', { matches: ['Ohio Star', 'OHIO STAR'] }, ['Ohio Star']],
    [
      'four exact matches need no topping up',
      { name: 'Star', matches: ['Ohio Star', 'Nine Patch', 'Log Cabin', 'Pinwheel', 'Bear Paw'] },
      ['Ohio Star', 'Nine Patch', 'Log Cabin', 'Pinwheel', 'Bear Paw'],
    ],
    ['short words add nothing', { name: 'a of XY', matches: [] }, []],
    ['nothing found at all', { name: 'Zzyzx', matches: ['Nope'] }, []],
  ])('%s', (_label, reply, expected) => {
    expect(names(reply)).toEqual(expected);
  });

  it.each([[null], [{ name: 'x' }], [{ matches: 'Ohio Star' }]])('a reply without a matches list fails: %j', (data) => {
    expect(() => readMatchReply(data)).toThrow(MATCH_FAILED);
  });

  it('keeps only text from the reply', () => {
    expect(readMatchReply({ name: 5, description: '<b>x</b>', matches: ['A', 3, null] })).toEqual({
      name: '',
      description: '<b>x</b>',
      matches: ['A'],
    });
  });

  it.each([
    [new Error('deadline-exceeded'), 'deadline-exceeded'],
    [{ message: 'Sign in to use this feature.' }, 'Sign in to use this feature.'],
    ['boom', MATCH_FAILED],
    [new Error(''), MATCH_FAILED],
  ])('the banner for %j reads %s', (error, text) => {
    expect(matchErrorText(error)).toBe(text);
  });
});

describe('searching', () => {
  it.each([
    ['', 0],
    ['   ', 0],
  ])('a blank text %j finds nothing', (text, count) => {
    expect(searchLibrary(text, library)).toHaveLength(count);
  });

  it('finds every name with star, lower-cased, in library order', () => {
    const found = searchLibrary('STAR', library);
    expect(found.length).toBeGreaterThan(10);
    expect(found.every((t) => t.name.toLowerCase().includes('star') || t.category.includes('star'))).toBe(true);
    expect(found).toEqual(library.filter((t) => found.includes(t)));
  });

  it('finds a category and does not trim the text', () => {
    const fourPatch = searchLibrary('4-patch', library);
    expect(fourPatch.length).toBeGreaterThan(0);
    expect(fourPatch).toEqual(
      library.filter((t) => t.category === '4-patch' || t.name.toLowerCase().includes('4-patch')),
    );
    const spaced = searchLibrary('star ', library);
    expect(spaced.length).toBeGreaterThan(0);
    expect(spaced.every((t) => t.name.toLowerCase().includes('star '))).toBe(true);
    expect(spaced.length).toBeLessThan(searchLibrary('star', library).length);
  });
});
