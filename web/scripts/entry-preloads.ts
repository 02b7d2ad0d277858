// Adds module-preload links to the built entry page for the two large library modules that tools
// load on first use, the PDF library and the cloud client, so the browser fetches and compiles
// them while the quilter works rather than when a tool first asks for them.
import type { Plugin } from 'vite';

/** Which built chunk is which preloaded module: matched on the module the chunk was made from. */
export const ENTRY_PRELOADS: readonly { name: string; source: RegExp }[] = [
  { name: 'the PDF library', source: /\/node_modules\/jspdf\/dist\/jspdf\.es\.min\.js$/ },
  { name: 'the cloud client', source: /\/src\/cloud\/sdk\.ts$/ },
];

interface ChunkLike {
  type: string;
  fileName: string;
  facadeModuleId?: string | null;
}

/** The file name of each preloaded module's chunk, in the order above; a missing one is an error. */
export function preloadFiles(bundle: Record<string, ChunkLike>): string[] {
  const chunks = Object.values(bundle).filter((c) => c.type === 'chunk');
  return ENTRY_PRELOADS.map(({ name, source }) => {
    const chunk = chunks.find((c) => c.facadeModuleId && source.test(c.facadeModuleId.replaceAll('\\', '/')));
    if (!chunk) throw new Error(`the build has no chunk for ${name} to preload`);
    return chunk.fileName;
  });
}

/** The entry page with the links after the main module's own preloads, before the stylesheet. */
export function withPreloads(html: string, files: readonly string[], base = '/'): string {
  const links = files.map((f) => `<link rel="modulepreload" crossorigin href="${base}${f}">`).join('\n    ');
  const at = html.search(/<link rel="stylesheet"/);
  if (at < 0) return html.replace('</head>', `  ${links}\n  </head>`);
  return `${html.slice(0, at)}${links}\n    ${html.slice(at)}`;
}

export function entryPreloads(): Plugin {
  let base = '/';
  return {
    name: 'tessaline-entry-preloads',
    apply: 'build',
    configResolved(config) {
      base = config.base;
    },
    transformIndexHtml: {
      order: 'post',
      handler(html, ctx) {
        if (!ctx.bundle) return html;
        return withPreloads(html, preloadFiles(ctx.bundle as Record<string, ChunkLike>), base);
      },
    },
  };
}
