// The community gallery's records: how texts are cut and cleaned before publishing, how the
// panel's tag text becomes tags, and how records of other users are checked when read (every
// block and wall passes the model's restore funnel; a record that fails is left out).
import { createEmptyWall, restoreWall, type BlockTemplate, type Wall } from '../model';
import { communityId } from './ids';
import { DESCRIPTION_LIMIT, NAME_LIMIT, TAG_COUNT, TAG_LIMIT } from './read-texts';
import { cloudTemplate, cloudWall, stripUndefined } from './records';
import { shownTags, shownText } from './shown-text';
import type { AuthUser, CommunityBlock, CommunityDesign } from './tool-props';

export const COMMUNITY_PAGE = 20;
export const ANONYMOUS_AUTHOR = 'Anonymous Quilter';

export const COMMUNITY_CATEGORIES: readonly { label: string; value: string }[] = [
  { label: 'All', value: '' },
  { label: 'Star', value: 'star' },
  { label: 'Log Cabin', value: 'log cabin' },
  { label: 'Modern', value: 'modern' },
  { label: 'Traditional', value: 'traditional' },
  { label: 'Holiday', value: 'holiday' },
  { label: 'Seasonal', value: 'seasonal' },
  { label: 'Sampler', value: 'sampler' },
  { label: 'Baby', value: 'baby' },
  { label: 'Geometric', value: 'geometric' },
  { label: 'Beginner', value: 'beginner' },
];

/** Removes every run from "<" to the next ">"; a "<" without its ">" stays. */
export const stripTags = (text: string): string => text.replace(/<[^>]*>/g, '');

/** Cut first, then cleaned, so a tag cut in two at the limit keeps its first part. */
export const cutThenStrip = (text: string, limit: number): string => stripTags(text.slice(0, limit));

export function cleanTags(tags: readonly string[]): string[] {
  return tags.slice(0, TAG_COUNT).map((t) => cutThenStrip(t.toLowerCase(), TAG_LIMIT));
}

/** The panel's tag text: split at commas, trimmed, lower-cased, empties dropped, the category added once. */
export function tagsFromText(text: string, category = ''): string[] {
  const tags = text
    .split(',')
    .map((t) => t.trim().toLowerCase())
    .filter(Boolean);
  if (category && !tags.includes(category)) tags.push(category);
  return tags;
}

const authorName = (user: AuthUser) => cutThenStrip(user.displayName || ANONYMOUS_AUTHOR, NAME_LIMIT);

export function blockRecord(user: AuthUser, template: BlockTemplate, description: string, tags: string[], now: number) {
  const record = {
    template: cloudTemplate(template),
    authorUid: user.uid,
    authorName: authorName(user),
    description: cutThenStrip(description, DESCRIPTION_LIMIT),
    tags: cleanTags(tags),
    publishedAt: now,
    likes: 0,
  };
  return { id: communityId(user.uid, 'block', now), record: stripUndefined(record) };
}

export function designRecord(
  user: AuthUser,
  name: string,
  description: string,
  wall: Wall,
  fabricCount: number,
  tags: string[],
  now: number,
) {
  const record = {
    name: cutThenStrip(name, NAME_LIMIT),
    description: cutThenStrip(description, DESCRIPTION_LIMIT),
    authorUid: user.uid,
    authorName: authorName(user),
    wall: cloudWall(wall),
    fabricCount,
    tags: cleanTags(tags),
    publishedAt: now,
    likes: 0,
  };
  return { id: communityId(user.uid, 'design', now), record: stripUndefined(record) };
}

type Loose = Record<string, unknown>;
const text = (v: unknown) => (typeof v === 'string' ? v : '');
const count = (v: unknown) => (typeof v === 'number' && Number.isFinite(v) && v >= 0 ? Math.floor(v) : 0);

function common(id: string, doc: Loose) {
  return {
    id,
    authorUid: text(doc.authorUid),
    authorName: shownText(doc.authorName, NAME_LIMIT, ANONYMOUS_AUTHOR),
    description: shownText(doc.description, DESCRIPTION_LIMIT),
    tags: shownTags(doc.tags),
    publishedAt: count(doc.publishedAt),
    likes: count(doc.likes),
  };
}

/** A block template from another user, checked as a wall's own block would be; null when damaged. */
export function checkedTemplate(raw: unknown): BlockTemplate | null {
  const restored = restoreWall({ ...createEmptyWall(1, 1), customTemplates: [raw] });
  return restored.ok ? (restored.value.customTemplates?.[0] ?? null) : null;
}

export function readBlock(id: string, data: unknown): CommunityBlock | null {
  const doc = (data ?? {}) as Loose;
  const template = checkedTemplate(doc.template);
  if (!template) return null;
  const name = shownText(template.name, NAME_LIMIT);
  return { ...common(id, doc), template: name === (template.name ?? '') ? template : { ...template, name } };
}

export function readDesign(id: string, data: unknown): CommunityDesign | null {
  const doc = (data ?? {}) as Loose;
  const wall = restoreWall(doc.wall);
  if (!wall.ok) return null;
  return {
    ...common(id, doc),
    name: shownText(doc.name, NAME_LIMIT, 'Untitled Design'),
    wall: wall.value,
    fabricCount: count(doc.fabricCount),
  };
}
