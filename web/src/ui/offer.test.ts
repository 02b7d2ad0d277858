import { describe, expect, it } from 'vitest';
import { NOT_AVAILABLE_YET, offer } from './offer';

describe('a control offered by the shell', () => {
  it.each([
    ['with a handler: enabled, with its own title', true, { disabled: false, title: 'Open it' }],
    ['without one: disabled, saying it is not available yet', false, { disabled: true, title: NOT_AVAILABLE_YET }],
  ])('%s', (_, withHandler, expected) => {
    const run = () => {};
    const props = offer(withHandler ? run : undefined, 'Open it');
    expect(props).toMatchObject(expected);
    expect(props.onClick).toBe(withHandler ? run : undefined);
  });
});
