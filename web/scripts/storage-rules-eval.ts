// A reader of cloud/storage.rules as written: it parses the file's match blocks, functions and
// allow statements and decides a request by them, for the comparison with the storage emulator's
// stand-in (which cannot run the hosted rules engine). It knows the part of the rules language
// that file uses: paths with {name} and {name=**}, &&, ||, !, comparisons, + and *, `in`, member
// calls (matches, get, toMillis), duration.value, firestore.exists and firestore.get over a given
// set of documents. An error in a condition refuses, as in the hosted engine.

export type Docs = Record<string, Record<string, unknown>>;
export interface Attempt {
  method: 'get' | 'list' | 'create' | 'update' | 'delete';
  /** The object path inside the bucket, e.g. "shares/s1/a". */
  path: string;
  uid: string | null;
  resource?: { size: number; contentType: string; metadata: Record<string, string> };
  now: number;
  docs: Docs;
}

class Time {
  constructor(readonly ms: number) {}
  toMillis() {
    return this.ms;
  }
}
class Duration {
  constructor(readonly ms: number) {}
}
const UNIT_MS: Record<string, number> = { s: 1000, m: 60_000, h: 3_600_000, d: 86_400_000 };
class RuleError extends Error {}

type Node =
  | { t: 'lit'; v: unknown }
  | { t: 'id'; name: string }
  | { t: 'path'; raw: string }
  | { t: 'un'; op: string; a: Node }
  | { t: 'bin'; op: string; a: Node; b: Node }
  | { t: 'member'; a: Node; name: string }
  | { t: 'call'; f: Node; args: Node[] };
interface Fn {
  params: string[];
  body: Node;
}
interface Block {
  pattern: string[];
  fns: Record<string, Fn>;
  allows: { methods: string[]; cond: Node }[];
  children: Block[];
}

const TOKEN = /\s+|\/\/[^\n]*|'[^']*'|\d+|[A-Za-z_][\w]*|&&|\|\||==|!=|<=|>=|[!<>+*\-/(){}[\],.;:=]/y;

function tokenize(src: string): string[] {
  const out: string[] = [];
  let i = 0;
  while (i < src.length) {
    // A path where an operand is due: up to the blank, ";", "," or unmatched ")" that ends it.
    const prev = out.at(-1) ?? '';
    if (src[i] === '/' && (prev === 'return' || prev === '(' || prev === ',' || prev === 'match')) {
      let j = i;
      let depth = 0;
      while (j < src.length && !/[\s;,]/.test(src[j]) && !(src[j] === ')' && depth === 0)) {
        if (src[j] === '(') depth++;
        if (src[j] === ')') depth--;
        j++;
      }
      out.push(`#PATH${src.slice(i, j)}`);
      i = j;
      continue;
    }
    TOKEN.lastIndex = i;
    const m = TOKEN.exec(src);
    if (!m) throw new Error(`cannot read the rules at ${src.slice(i, i + 30)}`);
    if (!/^\s/.test(m[0]) && !m[0].startsWith('//')) out.push(m[0]);
    i = TOKEN.lastIndex;
  }
  return out;
}

class Parser {
  i = 0;
  constructor(readonly tk: string[]) {}
  peek = () => this.tk[this.i];
  next = () => this.tk[this.i++];
  eat(t: string) {
    if (this.tk[this.i] !== t) throw new Error(`expected ${t} at ${this.tk.slice(this.i, this.i + 8).join(' ')}`);
    this.i++;
  }
  block(pattern: string[]): Block {
    const b: Block = { pattern, fns: {}, allows: [], children: [] };
    this.eat('{');
    while (this.peek() !== '}') {
      const word = this.next();
      if (word === 'function') {
        const name = this.next();
        this.eat('(');
        const params: string[] = [];
        while (this.peek() !== ')') {
          params.push(this.next());
          if (this.peek() === ',') this.next();
        }
        this.eat(')');
        this.eat('{');
        this.eat('return');
        b.fns[name] = { params, body: this.expr() };
        this.eat(';');
        this.eat('}');
      } else if (word === 'allow') {
        const methods: string[] = [];
        while (this.peek() !== ':') {
          const m = this.next();
          if (m !== ',') methods.push(m);
        }
        this.eat(':');
        this.eat('if');
        b.allows.push({ methods, cond: this.expr() });
        this.eat(';');
      } else if (word === 'match') {
        const raw = this.next().replace(/^#PATH/, '');
        b.children.push(this.block(raw.split('/').filter(Boolean)));
      } else throw new Error(`unexpected ${word}`);
    }
    this.eat('}');
    return b;
  }
  static LEVELS = [['||'], ['&&'], ['==', '!=', '<', '<=', '>', '>=', 'in'], ['+', '-'], ['*', '/']];
  expr(level = 0): Node {
    if (level === Parser.LEVELS.length) return this.unary();
    let a = this.expr(level + 1);
    while (Parser.LEVELS[level].includes(this.peek())) {
      const op = this.next();
      a = { t: 'bin', op, a, b: this.expr(level + 1) };
    }
    return a;
  }
  unary(): Node {
    if (this.peek() === '!' || this.peek() === '-') {
      const op = this.next();
      return { t: 'un', op, a: this.unary() };
    }
    let a = this.primary();
    for (;;) {
      if (this.peek() === '.') {
        this.next();
        a = { t: 'member', a, name: this.next() };
      } else if (this.peek() === '(') {
        this.next();
        const args: Node[] = [];
        while (this.peek() !== ')') {
          args.push(this.expr());
          if (this.peek() === ',') this.next();
        }
        this.eat(')');
        a = { t: 'call', f: a, args };
      } else return a;
    }
  }
  primary(): Node {
    const t = this.next();
    if (t === '(') {
      const e = this.expr();
      this.eat(')');
      return e;
    }
    if (t.startsWith('#PATH')) return { t: 'path', raw: t.slice(5) };
    if (t.startsWith("'")) return { t: 'lit', v: t.slice(1, -1) };
    if (/^\d/.test(t)) return { t: 'lit', v: Number(t) };
    if (t === 'true' || t === 'false') return { t: 'lit', v: t === 'true' };
    if (t === 'null') return { t: 'lit', v: null };
    return { t: 'id', name: t };
  }
}

/** The rules file parsed: its service's top match block. */
export function parseStorageRules(src: string): Block {
  const tk = tokenize(src);
  const p = new Parser(tk);
  while (p.peek() !== 'service') p.next();
  p.eat('service');
  p.next();
  p.next();
  p.next(); // firebase . storage
  return p.block([]);
}

type Scope = { vars: Record<string, unknown>; fns: Record<string, Fn>; attempt: Attempt };

function matchPattern(pattern: string[], segs: string[]): { vars: Record<string, string>; rest: string[] }[] {
  const vars: Record<string, string> = {};
  for (let k = 0; k < pattern.length; k++) {
    const wild = /^\{(\w+)=\*\*\}$/.exec(pattern[k]);
    if (wild) return [{ vars: { ...vars, [wild[1]]: segs.slice(k).join('/') }, rest: [] }];
    if (k >= segs.length) return [];
    const one = /^\{(\w+)\}$/.exec(pattern[k]);
    if (one) vars[one[1]] = segs[k];
    else if (pattern[k] !== segs[k]) return [];
  }
  return [{ vars, rest: segs.slice(pattern.length) }];
}

function evaluate(n: Node, s: Scope): unknown {
  switch (n.t) {
    case 'lit':
      return n.v;
    case 'path':
      return n.raw.replace(/\$\((\w+)\)/g, (_m, name) => String(s.vars[name]));
    case 'id':
      if (n.name in s.vars) return s.vars[n.name];
      if (n.name === 'request') return request(s.attempt);
      if (n.name === 'firestore' || n.name === 'duration') return { kind: n.name };
      throw new RuleError(`unknown ${n.name}`);
    case 'un':
      return n.op === '-' ? -Number(evaluate(n.a, s)) : !truth(evaluate(n.a, s));
    case 'member': {
      const v = evaluate(n.a, s);
      if (v === null || typeof v !== 'object') throw new RuleError(`no ${n.name} on ${String(v)}`);
      if (!(n.name in v)) throw new RuleError(`no ${n.name}`);
      return (v as Record<string, unknown>)[n.name];
    }
    case 'call':
      return call(n, s);
    case 'bin':
      return binary(n.op, n.a, n.b, s);
  }
}

const truth = (v: unknown) => {
  if (typeof v !== 'boolean') throw new RuleError('not a boolean');
  return v;
};

function binary(op: string, an: Node, bn: Node, s: Scope): unknown {
  if (op === '&&' || op === '||') {
    let left: boolean | RuleError;
    try {
      left = truth(evaluate(an, s));
    } catch (e) {
      left = e as RuleError;
    }
    if (left === (op === '||')) return left;
    const right = truth(evaluate(bn, s));
    if (left instanceof RuleError) {
      if (right === (op === '||')) return right;
      throw left;
    }
    return right;
  }
  const a = evaluate(an, s);
  const b = evaluate(bn, s);
  const num = (v: unknown) => (v instanceof Time ? v.ms : typeof v === 'number' ? v : Number.NaN);
  switch (op) {
    case '==':
      return a instanceof Time ? b instanceof Time && a.ms === b.ms : a === b;
    case '!=':
      return a !== b;
    case '<':
      return num(a) < num(b);
    case '<=':
      return num(a) <= num(b);
    case '>':
      return num(a) > num(b);
    case '>=':
      return num(a) >= num(b);
    case 'in':
      if (!Array.isArray(b)) throw new RuleError('in needs a list');
      return b.includes(a);
    case '*':
      return num(a) * num(b);
    case '+':
      if (a instanceof Time && b instanceof Duration) return new Time(a.ms + b.ms);
      if (typeof a === 'number' && typeof b === 'number') return a + b;
      if (typeof a === 'string' && typeof b === 'string') return a + b;
      throw new RuleError('cannot add');
    default:
      throw new RuleError(`no ${op}`);
  }
}

function call(n: Extract<Node, { t: 'call' }>, s: Scope): unknown {
  const args = () => n.args.map((a) => evaluate(a, s));
  if (n.f.t === 'id') {
    const fn = s.fns[n.f.name];
    if (!fn) throw new RuleError(`no function ${n.f.name}`);
    const values = args();
    const vars = { ...s.vars, ...Object.fromEntries(fn.params.map((p, k) => [p, values[k]])) };
    return evaluate(fn.body, { ...s, vars });
  }
  if (n.f.t !== 'member') throw new RuleError('not callable');
  const target = evaluate(n.f.a, s) as Record<string, unknown> | string | null;
  const [a0, a1] = args();
  const name = n.f.name;
  if (target && typeof target === 'object' && 'kind' in target) {
    if (target.kind === 'duration' && name === 'value') return new Duration(Number(a0) * UNIT_MS[String(a1)]);
    const doc = s.attempt.docs[String(a0).replace(/^\/databases\/\(default\)\/documents\//, '')];
    if (name === 'exists') return !!doc;
    if (name === 'get') {
      if (!doc) throw new RuleError('no document');
      return { data: doc };
    }
  }
  if (typeof target === 'string' && name === 'matches') return new RegExp(`^(?:${a0})$`).test(target);
  if (target instanceof Time && name === 'toMillis') return target.ms;
  if (target && typeof target === 'object' && name === 'get') return String(a0) in target ? target[String(a0)] : a1;
  throw new RuleError(`no method ${name}`);
}

function request(a: Attempt) {
  return {
    auth: a.uid ? { uid: a.uid } : null,
    time: new Time(a.now),
    resource: a.resource ?? null,
  };
}

const METHODS: Record<string, string[]> = {
  read: ['get', 'list'],
  write: ['create', 'update', 'delete'],
};

/** Whether the rules as written allow the attempt: some matching allow statement holds. */
export function decide(rules: Block, attempt: Attempt): boolean {
  const segs = ['b', 'demo-tessaline.appspot.com', 'o', ...attempt.path.split('/')];
  const walk = (b: Block, rest: string[], scope: Scope): boolean =>
    matchPattern(b.pattern, rest).some(({ vars, rest: left }) => {
      const inner: Scope = { ...scope, vars: { ...scope.vars, ...vars }, fns: { ...scope.fns, ...b.fns } };
      if (left.length === 0) {
        const holds = b.allows.some(({ methods, cond }) => {
          if (!methods.some((m) => m === attempt.method || METHODS[m]?.includes(attempt.method))) return false;
          try {
            return truth(evaluate(cond, inner));
          } catch (e) {
            if (e instanceof RuleError) return false;
            throw e;
          }
        });
        if (holds) return true;
      }
      return b.children.some((c) => walk(c, left, inner));
    });
  return walk(rules, segs, { vars: {}, fns: {}, attempt });
}

export { Time };
