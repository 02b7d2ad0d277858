import type { BlockTemplate } from '../model';

/** A row of the seasonal catalogue: the month it belongs to and its block. */
export interface SeasonalTemplate {
  /** English month name, capitalised. */
  month: string;
  template: BlockTemplate;
}
