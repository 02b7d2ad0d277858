// The catalogue as it must stay: every id is a stable key stored in designs, project files and
// shared records, and region ids are stored in fabric assignments, so the tests hold the tables to
// this list row by row. Region ids are written space-separated in paint order.
import type { BlockCategory, BlockTemplate } from '../../model';

export interface CatalogueRow extends Omit<BlockTemplate, 'regions'> {
  regionIds: string[];
}

export interface SeasonalRow {
  month: string;
  row: CatalogueRow;
}

function row(
  id: string,
  name: string,
  category: BlockCategory,
  gridSize: number,
  defaultSizeInches: number,
  viewBox: string,
  regionIds: string,
): CatalogueRow {
  return { id, name, category, gridSize, defaultSizeInches, viewBox, regionIds: regionIds.split(' ') };
}

function seasonal(month: string, id: string, name: string, regionIds: string): SeasonalRow {
  return { month, row: row(id, name, 'foundation', 1, 12, '0 0 300 300', regionIds) };
}

export const BUILTIN_ROWS: readonly CatalogueRow[] = [
  row('nine-patch', 'Nine Patch', '9-patch', 3, 12, '0 0 300 300', 'tl tc tr ml mc mr bl bc br'),
  row('ohio-star', 'Ohio Star', '9-patch', 3, 12, '0 0 300 300', 'corner-tl corner-tr corner-bl corner-br center star-top-1 bg-top star-right-1 bg-right star-bottom-1 bg-bottom star-left-1 bg-left'),
  row('hst-block', 'Half Square Triangle', 'foundation', 2, 6, '0 0 200 200', 'triangle-a triangle-b'),
  row('pinwheel', 'Pinwheel', '4-patch', 2, 8, '0 0 200 200', 'spin-tl bg-tl spin-tr bg-tr spin-br bg-br spin-bl bg-bl'),
  row('log-cabin', 'Log Cabin', 'strip', 1, 12, '0 0 300 300', 'center log-1 log-2 log-3 log-4 log-5 log-6 log-7 log-8 log-9 log-10 log-11 log-12 border-r border-t border-l border-b'),
  row('broken-dishes', 'Broken Dishes', '4-patch', 2, 8, '0 0 200 200', 'tl-a tl-b tr-a tr-b bl-a bl-b br-a br-b'),
  row('windmill', 'Windmill', '4-patch', 2, 8, '0 0 200 200', 'tl-blade tl-bg tr-blade tr-bg br-blade br-bg bl-blade bl-bg'),
  row('bow-tie', 'Bow Tie', '4-patch', 2, 8, '0 0 200 200', 'tl-bg tl-knot tr-bow tr-knot bl-bow bl-knot br-bg br-knot'),
  row('churn-dash', 'Churn Dash', '9-patch', 3, 12, '0 0 300 300', 'center tl-dark tl-light tr-dark tr-light bl-dark bl-light br-dark br-light top-a top-b right-a right-b bottom-a bottom-b left-a left-b'),
  row('bear-paw', 'Bear Paw', '9-patch', 3, 12, '0 0 300 300', 'center side-top side-right side-bottom side-left tl-t1a tl-t1b tl-t2a tl-t2b tl-t3a tl-t3b tl-pad tr-t1a tr-t1b tr-t2a tr-t2b tr-t3a tr-t3b tr-pad bl-t1a bl-t1b bl-t2a bl-t2b bl-t3a bl-t3b bl-pad br-t1a br-t1b br-t2a br-t2b br-t3a br-t3b br-pad'),
  row('friendship-star', 'Friendship Star', '9-patch', 3, 12, '0 0 300 300', 'corner-tl corner-tr corner-bl corner-br center star-top bg-top star-right bg-right star-bottom bg-bottom star-left bg-left'),
  row('shoo-fly', 'Shoo Fly', '9-patch', 3, 12, '0 0 300 300', 'center side-top side-right side-bottom side-left tl-dark tl-light tr-dark tr-light bl-dark bl-light br-dark br-light'),
  row('card-trick', 'Card Trick', '9-patch', 3, 12, '0 0 300 300', 'center card-a-corner card-a-top card-a-left card-b-corner card-b-top card-b-right card-c-corner card-c-left card-c-bottom bg-tl-inner bg-right-inner bg-bottom-inner bg-br'),
  row('maple-leaf', 'Maple Leaf', '9-patch', 3, 12, '0 0 300 300', 'tl-leaf tl-bg tc-leaf tr-leaf tr-bg ml-leaf center-leaf mr-leaf mr-bg bl-bg bc-stem bc-bg br-bg'),
  row('sawtooth-star', 'Sawtooth Star', '9-patch', 3, 12, '0 0 300 300', 'corner-tl corner-tr corner-bl corner-br center goose-top sky-top-l sky-top-r goose-right sky-right-t sky-right-b goose-bottom sky-bot-l sky-bot-r goose-left sky-left-t sky-left-b'),
  row('double-nine-patch', 'Double Nine Patch', '9-patch', 3, 12, '0 0 300 300', 'side-top side-right side-bottom side-left tl-1 tl-2 tl-3 tl-4 tl-5 tl-6 tl-7 tl-8 tl-9 tr-1 tr-2 tr-3 tr-4 tr-5 tr-6 tr-7 tr-8 tr-9 c-1 c-2 c-3 c-4 c-5 c-6 c-7 c-8 c-9 bl-1 bl-2 bl-3 bl-4 bl-5 bl-6 bl-7 bl-8 bl-9 br-1 br-2 br-3 br-4 br-5 br-6 br-7 br-8 br-9'),
  row('jacobs-ladder', "Jacob's Ladder", '9-patch', 3, 12, '0 0 300 300', 'tl-a tl-b tl-c tl-d c-a c-b c-c c-d br-a br-b br-c br-d tc-dark tc-light tr-dark tr-light ml-dark ml-light mr-dark mr-light bl-dark bl-light bc-dark bc-light'),
  row('monkey-wrench', 'Monkey Wrench', '9-patch', 3, 12, '0 0 300 300', 'center-a center-b tl-dark tl-light tr-dark tr-light bl-dark bl-light br-dark br-light top-a top-b right-a right-b bottom-a bottom-b left-a left-b'),
  row('storm-at-sea', 'Storm at Sea', '9-patch', 3, 12, '0 0 300 300', 'corner-tl corner-tr corner-bl corner-br fg-top-point fg-top-l fg-top-r fg-right-point fg-right-t fg-right-b fg-bot-point fg-bot-l fg-bot-r fg-left-point fg-left-t fg-left-b center-diamond center-tri-tl center-tri-tr center-tri-br center-tri-bl'),
  row('flying-geese', 'Flying Geese', 'foundation', 2, 6, '0 0 200 100', 'goose sky-left sky-right'),
  row('square-in-square', 'Square in Square', 'foundation', 2, 8, '0 0 200 200', 'inner tri-tl tri-tr tri-br tri-bl'),
  row('drunkards-path', "Drunkard's Path", 'foundation', 2, 8, '0 0 200 200', 'curve background'),
  row('rail-fence', 'Rail Fence', 'foundation', 3, 6, '0 0 300 100', 'rail-top rail-mid rail-bot'),
  row('hourglass', 'Hourglass', 'foundation', 2, 8, '0 0 200 200', 'tri-top tri-right tri-bottom tri-left'),
  row('log-cabin-courthouse', 'Log Cabin Courthouse Steps', 'strip', 1, 12, '0 0 300 300', 'center r1-top r1-bottom r1-left r1-right r2-top r2-bottom r2-left r2-right r3-top r3-bottom r3-left r3-right r4-top r4-bottom r4-left r4-right r5-top r5-bottom r5-left r5-right'),
  row('double-pinwheel', 'Double Pinwheel', '16-patch', 4, 12, '0 0 400 400', 'r0c0-a r0c0-b r0c1-a r0c1-b r0c2-a r0c2-b r0c3-a r0c3-b r1c0-a r1c0-b r1c1-a r1c1-b r1c2-a r1c2-b r1c3-a r1c3-b r2c0-a r2c0-b r2c1-a r2c1-b r2c2-a r2c2-b r2c3-a r2c3-b r3c0-a r3c0-b r3c1-a r3c1-b r3c2-a r3c2-b r3c3-a r3c3-b'),
  row('yankee-puzzle', 'Yankee Puzzle', '4-patch', 2, 8, '0 0 200 200', 'tl-a tl-b tr-a tr-b bl-a bl-b br-a br-b'),
  row('dutchmans-puzzle', "Dutchman's Puzzle", '4-patch', 2, 8, '0 0 200 200', 'tl-goose tl-sky-t tl-sky-b tr-goose tr-sky-l tr-sky-r bl-goose bl-sky-l bl-sky-r br-goose br-sky-t br-sky-b'),
  row('whirlwind', 'Whirlwind', '4-patch', 2, 8, '0 0 200 200', 'tl-main tl-inner tl-corner tr-main tr-inner tr-corner bl-main bl-inner br-main br-inner'),
  row('mosaic-4patch', 'Mosaic', '4-patch', 2, 8, '0 0 200 200', 'tl-upper tl-right tl-lower tl-left tr-upper tr-right tr-lower tr-left bl-upper bl-right bl-lower bl-left br-upper br-right br-lower br-left'),
  row('grandmothers-choice', "Grandmother's Choice", '9-patch', 3, 12, '0 0 300 300', 'center tl-n tl-e tl-s tl-w tr-n tr-e tr-s tr-w bl-n bl-e bl-s bl-w br-n br-e br-s br-w side-top side-right side-bottom side-left'),
  row('weathervane', 'Weathervane', '9-patch', 3, 12, '0 0 300 300', 'center tl-dark tl-light tr-dark tr-light bl-dark bl-light br-dark br-light top-a top-b right-a right-b bottom-a bottom-b left-a left-b'),
  row('rolling-stone', 'Rolling Stone', '9-patch', 3, 12, '0 0 300 300', 'center corner-tl corner-tr corner-bl corner-br top-dark top-light-l top-light-r top-bg right-dark right-light-t right-light-b right-bg bot-dark bot-light-l bot-light-r bot-bg left-dark left-light-t left-light-b left-bg'),
  row('snail-trail', 'Snail Trail', '9-patch', 3, 12, '0 0 300 300', 'center-a center-b ring1-top ring1-right ring1-bottom ring1-left ring2-top ring2-right ring2-bottom ring2-left ring3-top ring3-right ring3-bottom ring3-left'),
  row('attic-windows', 'Attic Windows', '9-patch', 3, 12, '0 0 300 300', 'w-tl-pane w-tl-left w-tl-bottom w-tc-pane w-tc-left w-tc-bottom w-tr-pane w-tr-left w-tr-bottom w-ml-pane w-ml-left w-ml-bottom w-c-pane w-c-left w-c-bottom w-mr-pane w-mr-left w-mr-bottom w-bl-pane w-bl-left w-bl-bottom w-bc-pane w-bc-left w-bc-bottom w-br-pane w-br-left w-br-bottom edge-tl edge-tc edge-tr edge-rt edge-rm edge-rb'),
  row('contrary-wife', 'Contrary Wife', '9-patch', 3, 12, '0 0 300 300', 'center corner-tl corner-tr corner-bl corner-br top-dark top-light right-dark right-light bottom-dark bottom-light left-dark left-light'),
  row('greek-cross', 'Greek Cross', '9-patch', 3, 12, '0 0 300 300', 'center arm-top arm-right arm-bottom arm-left tl-a tl-b tr-a tr-b bl-a bl-b br-a br-b'),
  row('gentlemans-fancy', "Gentleman's Fancy", '9-patch', 3, 12, '0 0 300 300', 'center tl-a tl-b tl-c tl-d tr-a tr-b tr-c tr-d bl-a bl-b bl-c bl-d br-a br-b br-c br-d side-top side-right side-bottom side-left'),
  row('crosses-and-losses', 'Crosses and Losses', '9-patch', 3, 12, '0 0 300 300', 'cross-center cross-top cross-right cross-bottom cross-left center-tl center-tr center-bl center-br tl-dark tl-light tr-dark tr-light bl-dark bl-light br-dark br-light side-top side-right side-bottom side-left'),
  row('variable-star', 'Variable Star', '9-patch', 3, 12, '0 0 300 300', 'center corner-tl corner-tr corner-bl corner-br star-top bg-top-l bg-top-r star-right bg-right-t bg-right-b star-bottom bg-bot-l bg-bot-r star-left bg-left-t bg-left-b'),
  row('evening-star', 'Evening Star', '9-patch', 3, 12, '0 0 300 300', 'center point-tl point-tr point-bl point-br bg-tl bg-tr bg-bl bg-br goose-top sky-top-l sky-top-r goose-right sky-right-t sky-right-b goose-bottom sky-bot-l sky-bot-r goose-left sky-left-t sky-left-b'),
  row('northwind', 'Northwind', '9-patch', 3, 12, '0 0 300 300', 'center tl-a tl-b tl-c tl-d tr-a tr-b tr-c tr-d bl-a bl-b bl-c bl-d br-a br-b br-c br-d side-top side-right side-bottom side-left'),
  row('irish-chain-single', 'Irish Chain (Single)', '16-patch', 4, 12, '0 0 400 400', 'r0c0 r0c1 r0c2 r0c3 r1c0 r1c1 r1c2 r1c3 r2c0 r2c1 r2c2 r2c3 r3c0 r3c1 r3c2 r3c3'),
  row('fox-and-geese', 'Fox and Geese', '16-patch', 4, 12, '0 0 400 400', 'center-tl center-tr center-bl center-br tl-dark tl-light tr-dark tr-light bl-dark bl-light br-dark br-light edge-tc-l edge-tc-r edge-ml-t edge-mr-t edge-ml-b edge-mr-b edge-bc-l edge-bc-r corner-tr-sq corner-bl-sq'),
  row('snowball', 'Snowball', 'foundation', 2, 8, '0 0 200 200', 'center corner-tl corner-tr corner-bl corner-br'),
  row('economy-block', 'Economy Block', 'foundation', 2, 8, '0 0 200 200', 'center-diamond tri-top tri-right tri-bottom tri-left'),
  row('bow-tie-variation', 'Bow Tie Variation', 'foundation', 2, 8, '0 0 200 200', 'bow-h-left bow-h-right bow-v-top bow-v-bottom bg-tl bg-tr bg-bl bg-br fill-tl fill-tr fill-bl fill-br'),
  row('cathedral-window', 'Cathedral Window', 'foundation', 2, 8, '0 0 200 200', 'center-window petal-tl petal-tr petal-bl petal-br'),
  row('quarter-square-triangle', 'Quarter Square Triangle', 'foundation', 2, 8, '0 0 200 200', 'tri-top tri-right tri-bottom tri-left'),
  row('chinese-coins', 'Chinese Coins', 'strip', 1, 12, '0 0 300 300', 'left-strip-1 left-strip-2 left-strip-3 left-strip-4 left-strip-5 left-strip-6 right-sash right-strip-1 right-strip-2 right-strip-3 right-strip-4 right-strip-5 right-strip-6'),
  row('strip-twist', 'Strip Twist', 'strip', 1, 12, '0 0 300 300', 'strip-1 strip-2 strip-3 strip-4 strip-5 strip-6 strip-7 strip-8 strip-9 strip-10'),
  row('courthouse-steps', 'Courthouse Steps', 'strip', 1, 12, '0 0 300 300', 'center pair1-top pair1-bottom pair2-left pair2-right pair3-top pair3-bottom pair4-left pair4-right pair5-top pair5-bottom pair6-left pair6-right border-top border-bottom border-left border-right'),
  row('anvil', 'Anvil', '9-patch', 3, 12, '0 0 300 300', 'center tl-dark tl-light top-center tr-dark tr-light mid-left mid-right bl bc br'),
  row('dutchmans-star', "Dutchman's Star", '9-patch', 3, 12, '0 0 300 300', 'center-diamond center-fill-tl center-fill-tr center-fill-br center-fill-bl star-top star-right star-bottom star-left corner-tl corner-tr corner-bl corner-br'),
  row('bright-hopes', 'Bright Hopes', '9-patch', 3, 12, '0 0 300 300', 'center trap-top trap-right trap-bottom trap-left corner-tl corner-tr corner-bl corner-br'),
  row('puss-in-corner', 'Puss in the Corner', '9-patch', 3, 12, '0 0 300 300', 'center tl-a tl-b tl-c tl-d tr-a tr-b tr-c tr-d bl-a bl-b bl-c bl-d br-a br-b br-c br-d side-top side-right side-bottom side-left'),
  row('heart-block', 'Heart Block', '9-patch', 3, 12, '0 0 300 300', 'background heart'),
  row('heart-and-home', 'Heart and Home', '9-patch', 3, 12, '0 0 300 300', 'sky roof roof-heart wall door side-left side-right'),
  row('pineapple-block', 'Pineapple Block', 'strip', 1, 12, '0 0 300 300', 'center strip-n strip-e strip-s strip-w strip-ne strip-se strip-sw strip-nw corner-tl corner-tr corner-br corner-bl'),
  row('lone-star-point', 'Lone Star Point', '4-patch', 2, 10, '0 0 200 200', 'diamond-top diamond-right diamond-bottom diamond-left'),
  row('hunters-star', "Hunter's Star", '4-patch', 2, 10, '0 0 200 200', 'star-top star-right star-bottom star-left bg-tl bg-tr bg-br bg-bl center'),
  row('lemoyne-star', 'LeMoyne Star', '9-patch', 3, 12, '0 0 300 300', 'diamond-n diamond-ne diamond-e diamond-se diamond-s diamond-sw diamond-w diamond-nw corner-tl corner-tr corner-br corner-bl'),
  row('north-star', 'North Star', '9-patch', 3, 12, '0 0 300 300', 'center point-n point-e point-s point-w bg-tl bg-tr bg-br bg-bl'),
  row('t-block', 'T-Block', '9-patch', 3, 12, '0 0 300 300', 't-top-left t-top-center t-top-right t-stem-top t-stem-bottom bg-ml bg-mr bg-bl bg-br'),
  row('basket-block', 'Basket Block', '9-patch', 3, 12, '0 0 300 300', 'basket-body basket-left-tri basket-right-tri handle background'),
  row('butterfly-block', 'Butterfly Block', '9-patch', 3, 12, '0 0 300 300', 'background wing-left wing-right body'),
  row('school-house', 'School House', '9-patch', 3, 12, '0 0 300 300', 'sky roof wall-left window-left wall-right window-right door door-wall'),
  row('tumbling-blocks', 'Tumbling Blocks', 'foundation', 2, 8, '0 0 200 200', 'top-face left-face right-face'),
  row('double-irish-chain', 'Double Irish Chain', '9-patch', 3, 12, '0 0 300 300', 'chain-0-0 chain-0-2 chain-0-4 chain-1-1 chain-1-3 chain-2-0 chain-2-2 chain-2-4 chain-3-1 chain-3-3 chain-4-0 chain-4-2 chain-4-4 bg-0-1 bg-0-3 bg-1-0 bg-1-2 bg-1-4 bg-2-1 bg-2-3 bg-3-0 bg-3-2 bg-3-4 bg-4-1 bg-4-3'),
  row('checkerboard', 'Checkerboard', '16-patch', 4, 12, '0 0 400 400', 'a-0-0 a-0-2 a-1-1 a-1-3 a-2-0 a-2-2 a-3-1 a-3-3 b-0-1 b-0-3 b-1-0 b-1-2 b-2-1 b-2-3 b-3-0 b-3-2'),
  row('arrow-block', 'Arrow Block', '4-patch', 2, 8, '0 0 200 200', 'arrow-head background'),
  row('cathedral-star', 'Cathedral Star', '9-patch', 3, 12, '0 0 300 300', 'star-center point-n point-e point-s point-w corner-tl corner-tr corner-br corner-bl'),
  row('fence-rail', 'Fence Rail', 'strip', 1, 12, '0 0 300 300', 'strip-1 strip-2 strip-3 strip-4 strip-5 strip-6'),
  row('double-t', 'Double T', '9-patch', 3, 12, '0 0 300 300', 't1-top t1-stem t2-bottom t2-stem bg-tr bg-mr bg-bl bg-ml'),
  row('double-wedding-ring', 'Double Wedding Ring', 'foundation', 1, 12, '0 0 300 300', 'melon arc-tl arc-tr arc-br arc-bl corner-tl corner-tr corner-bl corner-br'),
  row('solid-square', 'Solid Square', '4-patch', 1, 6, '0 0 200 200', 'fill'),
  row('four-flying-geese', '4 Flying Geese', '4-patch', 2, 8, '0 0 200 200', 'goose-t sky-tl sky-tr goose-b sky-bl sky-br'),
  row('four-geese-row', 'Flying Geese Row', 'strip', 4, 12, '0 0 400 100', 'g1 s1l s1r g2 s2l s2r g3 s3l s3r g4 s4l s4r'),
  row('four-geese-column', 'Flying Geese Column', 'strip', 4, 12, '0 0 100 400', 'g1 s1t s1b g2 s2t s2b g3 s3t s3b g4 s4t s4b'),
  row('four-hst-square', '4 HST Square', '4-patch', 2, 8, '0 0 200 200', 'tl-a tl-b tr-a tr-b bl-a bl-b br-a br-b'),
];

export const SEASONAL_ROWS: readonly SeasonalRow[] = [
  seasonal('January', 'seasonal-snowflake', 'Snowflake', 'bg center arm-n arm-s arm-e arm-w arm-ne arm-se arm-sw arm-nw tip-n tip-s tip-e tip-w'),
  seasonal('February', 'seasonal-valentine-heart', 'Valentine Heart', 'bg heart-left heart-right'),
  seasonal('March', 'seasonal-shamrock', 'Shamrock', 'bg leaf-top-l leaf-top-r leaf-left-t leaf-left-b leaf-right-t leaf-right-b stem'),
  seasonal('March', 'seasonal-spring-bird', 'Spring Bird', 'bg body wing beak eye tail legs'),
  seasonal('April', 'seasonal-easter-egg', 'Easter Egg', 'bg band-top band-upper band-middle band-lower band-bottom'),
  seasonal('May', 'seasonal-tulip', 'Tulip', 'bg petal-left petal-center petal-right calyx stem leaf-left leaf-right'),
  seasonal('June', 'seasonal-summer-sunburst', 'Summer Sunburst', 'bg center ray-n ray-ne ray-e ray-se ray-s ray-sw ray-w ray-nw'),
  seasonal('July', 'seasonal-firework', 'Firework Burst', 'bg center streak-n streak-ne streak-e streak-se streak-s streak-sw streak-w streak-nw spark-ne spark-se spark-sw spark-nw'),
  seasonal('August', 'seasonal-popsicle', 'Popsicle', 'bg top-color mid-color bot-color stick'),
  seasonal('September', 'seasonal-pencil', 'Pencil', 'bg eraser band body ferrule tip'),
  seasonal('October', 'seasonal-pumpkin', 'Pumpkin', 'bg stem left-section center-section right-section'),
  seasonal('November', 'seasonal-turkey', 'Turkey', 'bg tail-1 tail-2 tail-3 tail-4 tail-5 body head beak wattle foot-l foot-r'),
  seasonal('December', 'seasonal-christmas-tree', 'Christmas Tree', 'bg star tree-top tree-mid tree-bottom trunk'),
  seasonal('December', 'seasonal-gift-box', 'Gift Box', 'bg box-tl box-tr box-bl box-br ribbon-h ribbon-v bow-left bow-right bow-knot'),
  seasonal('December', 'seasonal-star-of-david', 'Star of David', 'bg tri-up tri-down center-hex'),
  seasonal('December', 'seasonal-menorah', 'Menorah', 'bg shamash shamash-flame candle-1 candle-2 candle-3 candle-4 candle-5 candle-6 candle-7 candle-8 flame-1 flame-2 flame-3 flame-4 flame-5 flame-6 flame-7 flame-8 crossbar base-upper base-lower'),
];
/** The only templates drawn with curves, and the curve commands each may use. */
export const CURVE_COMMANDS: Readonly<Record<string, string>> = {
  'drunkards-path': 'C',
  'cathedral-window': 'C',
  'heart-block': 'C',
  'heart-and-home': 'C',
  'basket-block': 'C',
  'butterfly-block': 'Q',
  'double-wedding-ring': 'A',
};

/** Fractions of the view box left uncovered and painted twice or more, as lowest and highest. */
export interface CoverageRange {
  uncovered: readonly [number, number];
  doubled: readonly [number, number];
}

const EXACTLY_ONCE: CoverageRange = { uncovered: [0, 0], doubled: [0, 0] };
const about = (f: number): readonly [number, number] => [f * 0.75, f * 1.25];
const NONE: readonly [number, number] = [0, 0];
const SOME: readonly [number, number] = [0.005, 1];

/** Templates that by design leave parts of the view box bare or paint parts twice. */
export const COVERAGE_EXCEPTIONS: Readonly<Record<string, CoverageRange>> = {
  'card-trick': { uncovered: about(1 / 6), doubled: about(1 / 20) },
  'whirlwind': { uncovered: NONE, doubled: about(1 / 30) },
  'attic-windows': { uncovered: about(1 / 7), doubled: NONE },
  'evening-star': { uncovered: about(1 / 9), doubled: about(1 / 9) },
  'bow-tie-variation': { uncovered: NONE, doubled: about(1 / 8) },
  'bright-hopes': { uncovered: about(1 / 10), doubled: NONE },
  'pineapple-block': { uncovered: about(1 / 5), doubled: [0.25, 0.75] },
  'lone-star-point': { uncovered: about(1 / 2), doubled: NONE },
  'hunters-star': { uncovered: about(1 / 4), doubled: NONE },
  'north-star': { uncovered: about(1 / 9), doubled: NONE },
  'school-house': { uncovered: about(1 / 10), doubled: about(1 / 15) },
  'tumbling-blocks': { uncovered: about(1 / 4), doubled: NONE },
  'heart-and-home': { uncovered: NONE, doubled: SOME },
  'basket-block': { uncovered: NONE, doubled: SOME },
  'butterfly-block': { uncovered: NONE, doubled: SOME },
  'double-wedding-ring': { uncovered: NONE, doubled: SOME },
};

/** Seasonal motifs are appliquéd over a full background square. */
export const SEASONAL_COVERAGE: CoverageRange = { uncovered: NONE, doubled: SOME };

export function coverageRangeOf(id: string): CoverageRange {
  if (id.startsWith('seasonal-')) return SEASONAL_COVERAGE;
  return COVERAGE_EXCEPTIONS[id] ?? EXACTLY_ONCE;
}
