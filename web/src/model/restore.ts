// The one way in for designs from outside the running page (device storage, project files,
// shares, collaboration, community). It checks the shape that the operations and views rely on
// and refuses what fails with a reason; what passes is handed back as it came, since every
// persistence path keeps the whole wall unchanged.
import type { Fabric, ProjectState, Wall } from './types';
import {
  APPLIQUE_POSITION_MAX,
  APPLIQUE_SIZE_MAX,
  BLOCK_SIZE_RANGE,
  BORDER_WIDTH_RANGE,
  inRange,
  MAX_APPLIQUE_PATH_LENGTH,
  MAX_TEMPLATE_POINTS,
  MAX_TEMPLATE_REGIONS,
  pathPoints,
  SASHING_WIDTH_RANGE,
} from './design-bounds';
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
  [
    'blockSizeInches',
    (v) => inRange(v, BLOCK_SIZE_RANGE.min, BLOCK_SIZE_RANGE.max),
    `a number from ${BLOCK_SIZE_RANGE.min} to ${BLOCK_SIZE_RANGE.max}`,
    'required',
  ],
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
// A template past the tools' bounds cost seconds of the page at every start.
const TEMPLATE: Check[] = [
  ['id', isStr, 'text', 'required'],
  [
    'regions',
    (v) => Array.isArray(v) && v.length <= MAX_TEMPLATE_REGIONS,
    `a list of at most ${MAX_TEMPLATE_REGIONS} regions`,
    'required',
  ],
  ['name', isStr, 'text', 'optional'],
  ['viewBox', isStr, 'text', 'required'],
];

const REGION: Check[] = [
  ['id', isStr, 'text', 'required'],
  [
    'path',
    (v) => isStr(v) && pathPoints(v) <= MAX_TEMPLATE_POINTS,
    `text of at most ${MAX_TEMPLATE_POINTS} outline points`,
    'required',
  ],
  ['name', isStr, 'text', 'optional'],
  ['defaultColor', isStr, 'text', 'optional'],
];

// The overlay draws every field of a piece: its path or letter, its name as a title, its fabric,
// and its box from four numbers; one malformed piece would break the overlay at every start. A
// piece starts inside the wall (the drag keeps it there) and is never larger than ten walls.
const position = (v: unknown) => inRange(v, 0, APPLIQUE_POSITION_MAX);
const POSITION = `a number from 0 to ${APPLIQUE_POSITION_MAX}`;
const size = (v: unknown) => inRange(v, 0, APPLIQUE_SIZE_MAX) && v > 0;
const SIZE = `a number above 0 and at most ${APPLIQUE_SIZE_MAX}`;
const PIECE: Check[] = [
  ['id', isStr, 'text', 'required'],
  ['shapeId', isStr, 'text', 'required'],
  [
    'svgPath',
    (v) => isStr(v) && v.length <= MAX_APPLIQUE_PATH_LENGTH,
    `text of at most ${MAX_APPLIQUE_PATH_LENGTH} characters`,
    'required',
  ],
  ['name', isStr, 'text', 'required'],
  ['fabricId', isIdOrNull, 'a fabric id or null', 'required'],
  ['x', position, POSITION, 'required'],
  ['y', position, POSITION, 'required'],
  ['width', size, SIZE, 'required'],
  ['height', size, SIZE, 'required'],
  ['rotation', isNum, 'a number', 'required'],
  ['zIndex', isNum, 'a number', 'required'],
];

// Sashing and borders are sized from their widths and painted with their fabrics. A width is
// never negative and never more than the widest offered; 0 is taken (a wizard result may carry it).
const width = (max: number): [(v: unknown) => boolean, string] => [
  (v) => inRange(v, 0, max),
  `a number from 0 to ${max}`,
];
const SASHING: Check[] = [
  ['enabled', (v) => typeof v === 'boolean', 'true or false', 'optional'],
  ['widthInches', ...width(SASHING_WIDTH_RANGE.max), 'optional'],
  ['fabricId', isIdOrNull, 'a fabric id or null', 'optional'],
  ['cornerFabricId', isIdOrNull, 'a fabric id or null', 'optional'],
];

const INNER_BORDER: Check[] = [
  ['widthInches', ...width(BORDER_WIDTH_RANGE.max), 'optional'],
  ['fabricId', isIdOrNull, 'a fabric id or null', 'optional'],
];

const BORDER: Check[] = [
  ['enabled', (v) => typeof v === 'boolean', 'true or false', 'optional'],
  ['widthInches', ...width(BORDER_WIDTH_RANGE.max), 'optional'],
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

/** A placed block's problem; its cell must lie inside the wall the views draw. */
const blockProblem =
  (wall: Obj) =>
  (block: unknown, at: string): string | null => {
    const problem =
      firstProblem(at, block, BLOCK) ??
      listProblem(`${at}.fabricAssignments`, (block as Obj).fabricAssignments, (a, w) =>
        firstProblem(w, a, ASSIGNMENT),
      );
    if (problem) return problem;
    const { row, col } = block as { row: number; col: number };
    if (row >= (wall.rows as number)) return `${at}.row must be below the wall's ${wall.rows} rows`;
    if (col >= (wall.cols as number)) return `${at}.col must be below the wall's ${wall.cols} columns`;
    return null;
  };

function wallProblem(raw: unknown): string | null {
  const top = firstProblem('wall', raw, WALL);
  if (top) return top;
  const wall = raw as Obj;
  return (
    listProblem('wall.blocks', wall.blocks, blockProblem(wall)) ??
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
