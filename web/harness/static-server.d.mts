export interface StaticServer {
  port: number;
  url: string;
  stop(): Promise<void>;
}

export function serveDir(dir: string, options?: { port?: number }): Promise<StaticServer>;
