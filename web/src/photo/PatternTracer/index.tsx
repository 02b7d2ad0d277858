// The pattern tracer's lazily loaded module.
export { PatternTracer, PatternTracer as default } from './PatternTracer';
