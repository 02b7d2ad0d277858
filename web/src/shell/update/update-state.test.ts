import { describe, expect, it } from 'vitest';
import type { UpdateProgress } from '../../host';
import { afterProgress, INITIAL_UPDATE, receivedText, type UpdateState } from './update-state';

const downloading: UpdateState = { status: 'downloading', version: '0.4.0', downloaded: 0 };

function run(events: UpdateProgress[], from = downloading): UpdateState {
  return events.reduce(afterProgress, from);
}

describe('update progress', () => {
  it.each([
    [
      'chunks add up',
      [
        { event: 'Progress', data: { chunkLength: 1_000_000 } },
        { event: 'Progress', data: { chunkLength: 572_864 } },
      ],
      1_572_864,
      'downloading',
    ],
    ['a chunk without a length adds nothing', [{ event: 'Progress', data: {} }], 0, 'downloading'],
    [
      'Started with a length starts over',
      [
        { event: 'Progress', data: { chunkLength: 5 } },
        { event: 'Started', data: { contentLength: 9 } },
      ],
      0,
      'downloading',
    ],
    [
      'Started without a length keeps the count',
      [
        { event: 'Progress', data: { chunkLength: 5 } },
        { event: 'Started', data: {} },
      ],
      5,
      'downloading',
    ],
    ['Finished means installed', [{ event: 'Finished' }], 0, 'ready'],
  ] as [string, UpdateProgress[], number, string][])('%s', (_name, events, bytes, status) => {
    const after = run(events);
    expect(after.downloaded).toBe(bytes);
    expect(after.status).toBe(status);
  });

  it.each([
    [0, ''],
    [1_572_864, '1.5 MB'],
    [1, '0.0 MB'],
    [64 * 1024 * 1024, '64.0 MB'],
  ])('%d bytes read %j', (bytes, text) => {
    expect(receivedText(bytes)).toBe(text);
  });

  it('starts idle with nothing found', () => {
    expect(INITIAL_UPDATE).toEqual({ status: 'idle', version: '', downloaded: 0 });
  });
});
