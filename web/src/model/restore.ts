// The one way in for designs from outside the running page (device storage, project files,
// shares, collaboration, community). It checks the shape that the operations and views rely on
// and refuses what fails with a reason; what passes is handed back as it came, since every
// persistence path keeps the whole wall unchanged.
import type { Fabric, ProjectState, Wall } from './types';
import { MAX_WALL_SIDE } from './wall';

export type RestoreResult<T> = { ok: true; value: T } | { ok: false; reason: string };

const ROTATIONS = [0, 90, 180, 270];
const LAYOUTS = ['straight', 'brick', 'on-point'];

type Obj = Record<string, unknown>;
const isObj = (v: unknown): v is Obj => typeof v === 'object' && v !== null && !Array.isArray(v);
const isWhole = (v: unknown): v is number => typeof v === 'number' && Number.isInteger(v);
const isNum = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v);
const isStr = (v: unknown): v is string => typeof v === 'string';
const isIdOrNull = (v: unknown) => v === null || isStr(v);

/** The first problem of a record, or null: each check is [field, test, what it should be]. */
type Check = [string, (v: unknown) => boolean, string, 'required' | 'optional'];

function firstProblem(where: string, record: unknown, checks: Check[]): string | null {
  if (!isObj(record)) return `${where} is not a record`;
  for (const [field, test, should, need] of checks) {
    const v = record[field];
    if (v === undefined && need === 'optional') continue;
    if (!test(v)) return `${where}.${field} must be ${should}`;
  }
  return null;
}

function listProblem(where: string, list: unknown, each: (item: unknown, at: string) => string | null): string | null {
  if (!Array.isArray(list)) return `${where} must be a list`;
  for (let i = 0; i < list.length; i++) {
    const p = each(list[i], `${where}[${i}]`);
    if (p) return p;
  }
  return null;
}

const ASSIGNMENT: Check[] = [
  ['regionId', isStr, 'text', 'required'],
  ['fabricId', isStr, 'text', 'required'],
  ['rotation', isNum, 'a number', 'optional'],
  ['scale', isNum, 'a number', 'optional'],
];

const BLOCK: Check[] = [
  ['id', isStr, 'text', 'required'],
  ['templateId', isStr, 'text', 'required'],
  ['row', (v) => isWhole(v) && v >= 0, 'a whole number from 0', 'required'],
  ['col', (v) => isWhole(v) && v >= 0, 'a whole number from 0', 'required'],
  ['rotation', (v) => ROTATIONS.includes(v as number), '0, 90, 180 or 270', 'required'],
  ['fabricAssignments', Array.isArray, 'a list', 'required'],
  ['flipH', (v) => typeof v === 'boolean', 'true or false', 'optional'],
  ['flipV', (v) => typeof v === 'boolean', 'true or false', 'optional'],
];

const side = (v: unknown) => isWhole(v) && v >= 1 && v <= MAX_WALL_SIDE;

const WALL: Check[] = [
  ['rows', side, `a whole number from 1 to ${MAX_WALL_SIDE}`, 'required'],
  ['cols', side, `a whole number from 1 to ${MAX_WALL_SIDE}`, 'required'],
  ['blockSizeInches', (v) => isNum(v) && v > 0, 'a positive number', 'required'],
  ['blocks', Array.isArray, 'a list', 'required'],
  ['layout', (v) => LAYOUTS.includes(v as string), '"straight", "brick" or "on-point"', 'required'],
  ['settingTriangles', Array.isArray, 'a list', 'optional'],
  ['settingFabricId', isIdOrNull, 'a fabric id or null', 'optional'],
  ['sashing', isObj, 'a record', 'optional'],
  ['border', isObj, 'a record', 'optional'],
  ['customTemplates', Array.isArray, 'a list', 'optional'],
  ['applique', Array.isArray, 'a list', 'optional'],
];

// The wall views draw every region of a template (its path, id, name and colour) inside the
// template's view box, so one malformed region would break the whole page at every start.
const TEMPLATE: Check[] = [
  ['id', isStr, 'text', 'required'],
  ['regions', Array.isArray, 'a list', 'required'],
  ['name', isStr, 'text', 'optional'],
  ['viewBox', isStr, 'text', 'required'],
];

const REGION: Check[] = [
  ['id', isStr, 'text', 'required'],
  ['path', isStr, 'text', 'required'],
  ['name', isStr, 'text', 'optional'],
  ['defaultColor', isStr, 'text', 'optional'],
];

// The overlay draws every field of a piece: its path or letter, its name as a title, its fabric,
// and its box from four numbers; one malformed piece would break the overlay at every start.
const PIECE: Check[] = [
  ['id', isStr, 'text', 'required'],
  ['shapeId', isStr, 'text', 'required'],
  ['svgPath', isStr, 'text', 'required'],
  ['name', isStr, 'text', 'required'],
  ['fabricId', isIdOrNull, 'a fabric id or null', 'required'],
  ['x', isNum, 'a number', 'required'],
  ['y', isNum, 'a number', 'required'],
  ['width', isNum, 'a number', 'required'],
  ['height', isNum, 'a number', 'required'],
  ['rotation', isNum, 'a number', 'required'],
  ['zIndex', isNum, 'a number', 'required'],
];

// Sashing and borders are sized from their widths and painted with their fabrics.
const SASHING: Check[] = [
  ['enabled', (v) => typeof v === 'boolean', 'true or false', 'optional'],
  ['widthInches', isNum, 'a number', 'optional'],
  ['fabricId', isIdOrNull, 'a fabric id or null', 'optional'],
  ['cornerFabricId', isIdOrNull, 'a fabric id or null', 'optional'],
];

const INNER_BORDER: Check[] = [
  ['widthInches', isNum, 'a number', 'optional'],
  ['fabricId', isIdOrNull, 'a fabric id or null', 'optional'],
];

const BORDER: Check[] = [
  ['enabled', (v) => typeof v === 'boolean', 'true or false', 'optional'],
  ['widthInches', isNum, 'a number', 'optional'],
  ['fabricId', isIdOrNull, 'a fabric id or null', 'optional'],
  ['innerBorder', isObj, 'a record', 'optional'],
];

function templateProblem(template: unknown, at: string): string | null {
  return (
    firstProblem(at, template, TEMPLATE) ??
    listProblem(`${at}.regions`, (template as Obj).regions, (r, w) => firstProblem(w, r, REGION))
  );
}

/** A record that may be absent; when present it must pass its checks. */
const optionalRecord = (where: string, value: unknown, checks: Check[]) =>
  value === undefined ? null : firstProblem(where, value, checks);

const optionalList = (where: string, value: unknown, each: (item: unknown, at: string) => string | null) =>
  value === undefined ? null : listProblem(where, value, each);

function blockProblem(block: unknown, at: string): string | null {
  return (
    firstProblem(at, block, BLOCK) ??
    listProblem(`${at}.fabricAssignments`, (block as Obj).fabricAssignments, (a, w) => firstProblem(w, a, ASSIGNMENT))
  );
}

function wallProblem(raw: unknown): string | null {
  const top = firstProblem('wall', raw, WALL);
  if (top) return top;
  const wall = raw as Obj;
  return (
    listProblem('wall.blocks', wall.blocks, blockProblem) ??
    optionalList('wall.customTemplates', wall.customTemplates, templateProblem) ??
    optionalList('wall.applique', wall.applique, (p, w) => firstProblem(w, p, PIECE)) ??
    optionalRecord('wall.sashing', wall.sashing, SASHING) ??
    optionalRecord('wall.border', wall.border, BORDER) ??
    optionalRecord('wall.border.innerBorder', (wall.border as Obj | undefined)?.innerBorder, INNER_BORDER)
  );
}

export function restoreWall(raw: unknown): RestoreResult<Wall> {
  const problem = wallProblem(raw);
  return problem ? { ok: false, reason: problem } : { ok: true, value: raw as Wall };
}

const FABRIC: Check[] = [
  ['id', isStr, 'text', 'required'],
  ['name', isStr, 'text', 'required'],
  ['imageUrl', isStr, 'text', 'optional'],
  ['color', isStr, 'text', 'optional'],
  ['tags', (v) => Array.isArray(v) && v.every(isStr), 'a list of texts', 'optional'],
];

/** A fabric list; a record without an image address (a stored fabric record) gets the empty text. */
export function restoreFabrics(raw: unknown): RestoreResult<Fabric[]> {
  const problem = listProblem('fabrics', raw, (f, at) => firstProblem(at, f, FABRIC));
  if (problem) return { ok: false, reason: problem };
  const list = raw as Obj[];
  const value = list.some((f) => f.imageUrl === undefined)
    ? list.map((f) => (f.imageUrl === undefined ? { ...f, imageUrl: '' } : f))
    : list;
  return { ok: true, value: value as unknown as Fabric[] };
}

export function restoreProjectState(raw: { wall: unknown; fabrics: unknown }): RestoreResult<ProjectState> {
  const wall = restoreWall(raw?.wall);
  if (!wall.ok) return wall;
  const fabrics = restoreFabrics(raw.fabrics);
  if (!fabrics.ok) return fabrics;
  return { ok: true, value: { wall: wall.value, fabrics: fabrics.value } };
}
