import { describe, expect, it } from 'vitest';
import { preloadFiles, withPreloads } from './entry-preloads';

const chunk = (fileName: string, facadeModuleId: string | null) => ({ type: 'chunk', fileName, facadeModuleId });
const BUNDLE = {
  a: chunk('assets/index-1.js', '/w/web/index.html'),
  b: chunk('assets/sdk-2.js', '/w/web/src/cloud/sdk.ts'),
  c: { type: 'asset', fileName: 'assets/index-3.css' },
  d: chunk('assets/jspdf.es.min-4.js', '/w/web/node_modules/jspdf/dist/jspdf.es.min.js'),
  e: chunk('assets/html2canvas-5.js', '/w/web/node_modules/html2canvas/dist/html2canvas.esm.js'),
};

describe('entry page preloads', () => {
  it('finds the PDF library and the cloud client among the chunks, in that order', () => {
    expect(preloadFiles(BUNDLE)).toEqual(['assets/jspdf.es.min-4.js', 'assets/sdk-2.js']);
  });

  it('refuses a build where either is missing', () => {
    const { b: _, ...noCloud } = BUNDLE;
    expect(() => preloadFiles(noCloud)).toThrow('the cloud client');
  });

  it.each([
    [
      'before the stylesheet',
      '<head>\n    <script type="module" src="/assets/i.js"></script>\n    <link rel="stylesheet" href="/assets/i.css">\n  </head>',
      '<head>\n    <script type="module" src="/assets/i.js"></script>\n    <link rel="modulepreload" crossorigin href="/assets/p.js">\n    <link rel="modulepreload" crossorigin href="/assets/c.js">\n    <link rel="stylesheet" href="/assets/i.css">\n  </head>',
    ],
    [
      'at the end of the head without a stylesheet',
      '<head>\n  </head>',
      '<head>\n    <link rel="modulepreload" crossorigin href="/assets/p.js">\n    <link rel="modulepreload" crossorigin href="/assets/c.js">\n  </head>',
    ],
  ])('places the links %s', (_, html, expected) => {
    expect(withPreloads(html, ['assets/p.js', 'assets/c.js'])).toBe(expected);
  });
});
