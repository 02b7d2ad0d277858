import { describe, expect, it } from 'vitest';
import { readStartParams } from './start-params';

const UUID = '0b9e3c1a-4f5d-4c2b-9a8e-1234567890ab';

describe('readStartParams', () => {
  it.each([
    ['collab and share: only the join dialog', `/?collab=AbCd2345&share=${UUID}`, 'AbCd2345', null, '/'],
    ['a share link', `/app/?share=${UUID}&x=1#top`, null, UUID, '/app/#top'],
    ['a malformed share reads nothing but is dropped', '/?share=..%2Fusers%2Fann', null, null, '/'],
    ['a malformed session id reads nothing', '/?collab=AbCd0000', null, null, '/'],
    ['no parameters: the address stays', '/?verified=1', null, null, null],
  ])('%s', (_what, path, collabId, shareId, address) => {
    expect(readStartParams(`https://app.test${path}`)).toEqual({ collabId, shareId, address });
  });
});
