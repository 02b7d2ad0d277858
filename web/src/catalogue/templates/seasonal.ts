// Seasonal and holiday blocks: appliqué motifs over a full background square, by month.
import type { BlockTemplate, TemplateRegion } from '../../model';
import type { SeasonalTemplate } from '../types';

const BACKGROUND: TemplateRegion = { id: 'bg', name: 'Background', path: 'M 0 0 H 300 V 300 H 0 Z' };

function seasonal(month: string, id: string, name: string, motif: [string, string, string][]): SeasonalTemplate {
  const template: BlockTemplate = {
    id,
    name,
    category: 'foundation',
    gridSize: 1,
    defaultSizeInches: 12,
    viewBox: '0 0 300 300',
    regions: [BACKGROUND, ...motif.map(([rid, rname, path]) => ({ id: rid, name: rname, path }))],
  };
  return { month, template };
}

export const SEASONAL_BLOCKS: SeasonalTemplate[] = [
  seasonal('January', 'seasonal-snowflake', 'Snowflake', [
    ['center', 'Center', 'M 138 120 H 162 L 180 138 V 162 L 162 180 H 138 L 120 162 V 138 Z'],
    [
      'arm-n',
      'North Arm',
      'M 143 120 V 104 L 124 85 L 133 76 L 143 86 V 60 H 157 V 86 L 167 76 L 176 85 L 157 104 V 120 Z',
    ],
    [
      'arm-s',
      'South Arm',
      'M 157 180 V 196 L 176 215 L 167 224 L 157 214 V 240 H 143 V 214 L 133 224 L 124 215 L 143 196 V 180 Z',
    ],
    [
      'arm-e',
      'East Arm',
      'M 180 143 H 196 L 215 124 L 224 133 L 214 143 H 240 V 157 H 214 L 224 167 L 215 176 L 196 157 H 180 Z',
    ],
    [
      'arm-w',
      'West Arm',
      'M 120 157 H 104 L 85 176 L 76 167 L 86 157 H 60 V 143 H 86 L 76 133 L 85 124 L 104 143 H 120 Z',
    ],
    [
      'arm-ne',
      'North-East Arm',
      'M 166 124 L 175 115 V 94 H 185 V 105 L 200 90 L 214 86 L 210 100 L 195 115 H 206 V 125 H 185 L 176 134 Z',
    ],
    [
      'arm-se',
      'South-East Arm',
      'M 176 166 L 185 175 H 206 V 185 H 195 L 210 200 L 214 214 L 200 210 L 185 195 V 206 H 175 V 185 L 166 176 Z',
    ],
    [
      'arm-sw',
      'South-West Arm',
      'M 134 176 L 125 185 V 206 H 115 V 195 L 100 210 L 86 214 L 90 200 L 105 185 H 94 V 175 H 115 L 124 166 Z',
    ],
    [
      'arm-nw',
      'North-West Arm',
      'M 124 134 L 115 125 H 94 V 115 H 105 L 90 100 L 86 86 L 100 90 L 115 105 V 94 H 125 V 115 L 134 124 Z',
    ],
    ['tip-n', 'North Tip', 'M 150 24 L 164 42 L 150 60 L 136 42 Z'],
    ['tip-s', 'South Tip', 'M 150 276 L 136 258 L 150 240 L 164 258 Z'],
    ['tip-e', 'East Tip', 'M 276 150 L 258 164 L 240 150 L 258 136 Z'],
    ['tip-w', 'West Tip', 'M 24 150 L 42 136 L 60 150 L 42 164 Z'],
  ]),
  seasonal('February', 'seasonal-valentine-heart', 'Valentine Heart', [
    ['heart-left', 'Heart Left', 'M 150 265 L 25 145 L 30 80 L 75 40 L 120 40 L 150 75 Z'],
    ['heart-right', 'Heart Right', 'M 150 265 L 275 145 L 270 80 L 225 40 L 180 40 L 150 75 Z'],
  ]),
  seasonal('March', 'seasonal-shamrock', 'Shamrock', [
    ['leaf-top-l', 'Top Leaf Left', 'M 150 142 L 95 89 L 97 61 L 117 43 H 137 L 150 58 Z'],
    ['leaf-top-r', 'Top Leaf Right', 'M 150 58 L 163 43 H 183 L 203 61 L 205 89 L 150 142 Z'],
    ['leaf-left-t', 'Left Leaf Top', 'M 58 150 L 43 137 V 117 L 61 97 L 89 95 L 142 150 Z'],
    ['leaf-left-b', 'Left Leaf Bottom', 'M 142 150 L 89 205 L 61 203 L 43 183 V 163 L 58 150 Z'],
    ['leaf-right-t', 'Right Leaf Top', 'M 158 150 L 211 95 L 239 97 L 257 117 V 137 L 242 150 Z'],
    ['leaf-right-b', 'Right Leaf Bottom', 'M 242 150 L 257 163 V 183 L 239 203 L 211 205 L 158 150 Z'],
    ['stem', 'Stem', 'M 145 150 H 155 L 162 190 L 192 250 L 182 256 L 151 196 Z'],
  ]),
  seasonal('March', 'seasonal-spring-bird', 'Spring Bird', [
    [
      'body',
      'Body',
      'M 85 150 L 100 125 L 130 112 L 165 110 L 185 90 L 205 80 L 225 82 L 240 95 L 244 112 L 238 128 L 225 145 L 220 170 L 205 195 L 180 210 L 145 214 L 112 205 L 92 188 L 82 168 Z',
    ],
    ['wing', 'Wing', 'M 95 132 L 130 142 L 175 140 L 200 152 L 185 172 L 150 180 L 120 168 Z'],
    ['beak', 'Beak', 'M 240 102 L 270 112 L 241 121 Z'],
    ['eye', 'Eye', 'M 216 100 L 219 95 H 225 L 228 100 L 225 105 H 219 Z'],
    ['tail', 'Tail', 'M 95 158 L 42 116 L 58 150 L 38 186 L 92 175 Z'],
    ['legs', 'Legs', 'M 145 208 H 152 V 240 H 166 V 246 H 145 Z M 172 204 H 179 V 236 H 193 V 242 H 172 Z'],
  ]),
  seasonal('April', 'seasonal-easter-egg', 'Easter Egg', [
    [
      'band-top',
      'Top Band',
      'M 150 40 L 171 44 L 180 48 L 186 52 L 192 57 L 204 69 L 207 73 L 210 78 L 212 82 L 215 86 L 217 90 H 83 L 85 86 L 88 82 L 90 78 L 93 73 L 96 69 L 108 57 L 114 52 L 120 48 L 129 44 Z',
    ],
    [
      'band-upper',
      'Upper Band',
      'M 83 90 H 217 L 221 98 L 222 101 L 224 105 L 225 109 L 226 112 L 230 128 L 231 131 L 232 135 L 211 144 L 191 126 L 170 144 L 150 126 L 130 144 L 109 126 L 89 144 L 68 135 L 69 131 L 70 128 L 74 112 L 75 109 L 76 105 L 78 101 L 79 98 Z',
    ],
    [
      'band-middle',
      'Middle Band',
      'M 68 135 L 89 144 L 109 126 L 130 144 L 150 126 L 170 144 L 191 126 L 211 144 L 232 135 L 233 139 V 143 L 234 148 V 156 L 235 160 V 177 L 234 181 V 185 L 213 194 L 192 176 L 171 194 L 150 176 L 129 194 L 108 176 L 87 194 L 66 185 V 181 L 65 177 V 160 L 66 156 V 148 L 67 143 V 139 Z',
    ],
    [
      'band-lower',
      'Lower Band',
      'M 66 185 L 87 194 L 108 176 L 129 194 L 150 176 L 171 194 L 192 176 L 213 194 L 234 185 L 233 189 V 192 L 232 196 L 231 199 L 230 203 L 228 206 L 227 210 L 225 214 L 224 217 L 222 221 L 220 224 L 217 228 H 83 L 80 224 L 78 221 L 76 217 L 75 214 L 73 210 L 72 206 L 70 203 L 69 199 L 68 196 L 67 192 V 189 Z',
    ],
    [
      'band-bottom',
      'Bottom Band',
      'M 83 228 H 217 L 213 234 L 204 243 L 200 246 L 196 250 L 192 253 L 187 256 L 180 259 L 171 262 L 150 265 L 129 262 L 120 259 L 113 256 L 108 253 L 104 250 L 100 246 L 96 243 L 87 234 Z',
    ],
  ]),
  seasonal('May', 'seasonal-tulip', 'Tulip', [
    ['petal-left', 'Left Petal', 'M 86 48 L 122 80 L 118 130 L 150 150 L 112 152 L 92 130 L 82 95 Z'],
    ['petal-center', 'Center Petal', 'M 150 40 L 178 80 L 182 130 L 150 150 L 118 130 L 122 80 Z'],
    ['petal-right', 'Right Petal', 'M 218 95 L 208 130 L 188 152 L 150 150 L 182 130 L 178 80 L 214 48 Z'],
    ['calyx', 'Calyx', 'M 112 152 L 150 150 L 188 152 L 170 175 H 130 Z'],
    ['stem', 'Stem', 'M 145 175 H 155 V 276 H 145 Z'],
    ['leaf-left', 'Left Leaf', 'M 145 268 L 110 240 L 80 182 L 120 212 L 145 244 Z'],
    ['leaf-right', 'Right Leaf', 'M 155 244 L 180 212 L 220 182 L 190 240 L 155 268 Z'],
  ]),
  seasonal('June', 'seasonal-summer-sunburst', 'Summer Sunburst', [
    [
      'center',
      'Sun',
      'M 205 150 L 201 171 L 189 189 L 171 201 L 150 205 L 129 201 L 111 189 L 99 171 L 95 150 L 99 129 L 111 111 L 129 99 L 150 95 L 171 99 L 189 111 L 201 129 Z',
    ],
    ['ray-n', 'North Ray', 'M 150 10 L 171 99 L 150 95 L 129 99 Z'],
    ['ray-ne', 'North-East Ray', 'M 233 67 L 201 129 L 189 111 L 171 99 Z'],
    ['ray-e', 'East Ray', 'M 290 150 L 201 171 L 205 150 L 201 129 Z'],
    ['ray-se', 'South-East Ray', 'M 233 233 L 171 201 L 189 189 L 201 171 Z'],
    ['ray-s', 'South Ray', 'M 150 290 L 129 201 L 150 205 L 171 201 Z'],
    ['ray-sw', 'South-West Ray', 'M 67 233 L 99 171 L 111 189 L 129 201 Z'],
    ['ray-w', 'West Ray', 'M 10 150 L 99 129 L 95 150 L 99 171 Z'],
    ['ray-nw', 'North-West Ray', 'M 67 67 L 129 99 L 111 111 L 99 129 Z'],
  ]),
  seasonal('July', 'seasonal-firework', 'Firework Burst', [
    [
      'center',
      'Burst Center',
      'M 150 130 L 153 142 L 164 136 L 158 147 L 170 150 L 158 153 L 164 164 L 153 158 L 150 170 L 147 158 L 136 164 L 142 153 L 130 150 L 142 147 L 136 136 L 147 142 Z',
    ],
    ['streak-n', 'North Streak', 'M 150 120 L 158 55 L 150 22 L 142 55 Z'],
    ['streak-ne', 'North-East Streak', 'M 171 129 L 208 103 L 221 79 L 197 92 Z'],
    ['streak-e', 'East Streak', 'M 180 150 L 245 158 L 278 150 L 245 142 Z'],
    ['streak-se', 'South-East Streak', 'M 171 171 L 197 208 L 221 221 L 208 197 Z'],
    ['streak-s', 'South Streak', 'M 150 180 L 142 245 L 150 278 L 158 245 Z'],
    ['streak-sw', 'South-West Streak', 'M 129 171 L 92 197 L 79 221 L 103 208 Z'],
    ['streak-w', 'West Streak', 'M 120 150 L 55 142 L 22 150 L 55 158 Z'],
    ['streak-nw', 'North-West Streak', 'M 129 129 L 103 92 L 79 79 L 92 103 Z'],
    ['spark-ne', 'North-East Spark', 'M 245 37 L 248 52 L 263 55 L 248 59 L 245 73 L 241 59 L 227 55 L 241 52 Z'],
    [
      'spark-se',
      'South-East Spark',
      'M 245 227 L 248 241 L 263 245 L 248 248 L 245 263 L 241 248 L 227 245 L 241 241 Z',
    ],
    ['spark-sw', 'South-West Spark', 'M 55 227 L 59 241 L 73 245 L 59 248 L 55 263 L 52 248 L 37 245 L 52 241 Z'],
    ['spark-nw', 'North-West Spark', 'M 55 37 L 59 52 L 73 55 L 59 59 L 55 73 L 52 59 L 37 55 L 52 52 Z'],
  ]),
  seasonal('August', 'seasonal-popsicle', 'Popsicle', [
    [
      'top-color',
      'Top Color',
      'M 95 100 V 92 L 98 75 L 106 60 L 118 48 L 133 40 L 150 37 L 167 40 L 182 48 L 194 60 L 202 75 L 205 92 V 100 Z',
    ],
    ['mid-color', 'Middle Color', 'M 95 100 H 205 V 156 H 95 Z'],
    ['bot-color', 'Bottom Color', 'M 95 156 H 205 V 212 H 95 Z'],
    ['stick', 'Stick', 'M 135 212 H 165 V 266 L 158 276 H 142 L 135 266 Z'],
  ]),
  seasonal('September', 'seasonal-pencil', 'Pencil', [
    ['eraser', 'Eraser', 'M 212 49 L 231 30 H 242 L 270 58 V 69 L 251 88 Z'],
    ['band', 'Metal Band', 'M 212 49 L 197 63 L 237 103 L 251 88 Z'],
    ['body', 'Body', 'M 197 63 L 88 173 L 127 212 L 237 103 Z'],
    ['ferrule', 'Sharpened Wood', 'M 88 173 L 56 233 L 67 244 L 127 212 Z'],
    ['tip', 'Lead Tip', 'M 56 233 L 44 256 L 67 244 Z'],
  ]),
  seasonal('October', 'seasonal-pumpkin', 'Pumpkin', [
    ['stem', 'Stem', 'M 140 106 L 135 66 L 146 48 L 167 52 L 157 66 L 160 106 Z'],
    [
      'left-section',
      'Left Section',
      'M 112 92 L 95 99 L 79 107 L 66 117 L 55 130 L 47 143 L 42 157 L 40 172 L 42 187 L 47 201 L 55 214 L 66 227 L 79 237 L 95 245 L 112 252 L 105 236 L 99 220 L 94 204 L 91 188 L 90 172 L 91 156 L 94 140 L 99 124 L 105 108 Z',
    ],
    [
      'center-section',
      'Center Section',
      'M 112 92 H 128 L 150 97 L 172 92 H 188 L 195 108 L 201 124 L 206 140 L 209 156 L 210 172 L 209 188 L 206 204 L 201 220 L 195 236 L 188 252 L 169 256 L 150 257 L 131 256 L 112 252 L 105 236 L 99 220 L 94 204 L 91 188 L 90 172 L 91 156 L 94 140 L 99 124 L 105 108 Z',
    ],
    [
      'right-section',
      'Right Section',
      'M 195 108 L 201 124 L 206 140 L 209 156 L 210 172 L 209 188 L 206 204 L 201 220 L 195 236 L 188 252 L 205 245 L 221 237 L 234 227 L 245 214 L 253 201 L 258 187 L 260 172 L 258 157 L 253 143 L 245 130 L 234 117 L 221 107 L 205 99 L 188 92 Z',
    ],
  ]),
  seasonal('November', 'seasonal-turkey', 'Turkey', [
    ['tail-1', 'Tail Feather 1', 'M 150 172 H 38 L 28 153 L 24 131 L 40 116 L 59 106 Z'],
    ['tail-2', 'Tail Feather 2', 'M 150 172 L 59 106 L 62 84 L 72 65 L 94 62 L 115 65 Z'],
    ['tail-3', 'Tail Feather 3', 'M 150 172 L 115 65 L 131 50 L 150 40 L 169 50 L 185 65 Z'],
    ['tail-4', 'Tail Feather 4', 'M 150 172 L 185 65 L 206 62 L 228 65 L 238 84 L 241 106 Z'],
    ['tail-5', 'Tail Feather 5', 'M 150 172 L 241 106 L 260 116 L 276 131 L 272 153 L 262 172 Z'],
    [
      'body',
      'Body',
      'M 206 190 L 203 208 L 195 224 L 183 237 L 167 245 L 150 248 L 133 245 L 117 237 L 105 224 L 97 208 L 94 190 L 97 172 L 105 156 L 117 143 L 133 135 L 150 132 L 167 135 L 183 143 L 195 156 L 203 172 Z',
    ],
    [
      'head',
      'Head',
      'M 174 118 L 172 128 L 165 137 L 155 141 H 145 L 135 137 L 128 128 L 126 118 L 128 108 L 135 99 L 145 95 H 155 L 165 99 L 172 108 Z',
    ],
    ['beak', 'Beak', 'M 141 116 H 159 L 150 135 Z'],
    ['wattle', 'Wattle', 'M 155 127 L 164 131 L 165 147 L 159 154 L 155 144 Z'],
    [
      'foot-l',
      'Left Foot',
      'M 127 240 H 133 V 252 L 143 261 L 140 265 L 132 258 V 268 H 128 V 258 L 120 265 L 117 261 L 127 252 Z',
    ],
    [
      'foot-r',
      'Right Foot',
      'M 173 252 L 183 261 L 180 265 L 172 258 V 268 H 168 V 258 L 160 265 L 157 261 L 167 252 V 240 H 173 Z',
    ],
  ]),
  seasonal('December', 'seasonal-christmas-tree', 'Christmas Tree', [
    ['star', 'Star', 'M 150 10 L 156 27 L 175 28 L 160 39 L 165 57 L 150 47 L 135 57 L 140 39 L 125 28 L 144 27 Z'],
    ['tree-top', 'Top Tier', 'M 150 58 L 196 112 H 104 Z'],
    ['tree-mid', 'Middle Tier', 'M 124 112 H 176 L 222 176 H 78 Z'],
    ['tree-bottom', 'Bottom Tier', 'M 114 176 H 186 L 242 246 H 58 Z'],
    ['trunk', 'Trunk', 'M 134 246 H 166 V 282 H 134 Z'],
  ]),
  seasonal('December', 'seasonal-gift-box', 'Gift Box', [
    ['box-tl', 'Box Top Left', 'M 55 110 H 138 V 178 H 55 Z'],
    ['box-tr', 'Box Top Right', 'M 162 110 H 245 V 178 H 162 Z'],
    ['box-bl', 'Box Bottom Left', 'M 55 202 H 138 V 270 H 55 Z'],
    ['box-br', 'Box Bottom Right', 'M 162 202 H 245 V 270 H 162 Z'],
    ['ribbon-h', 'Ribbon Across', 'M 55 178 H 245 V 202 H 55 Z'],
    ['ribbon-v', 'Ribbon Down', 'M 138 110 H 162 V 178 H 138 Z M 138 202 H 162 V 270 H 138 Z'],
    ['bow-left', 'Bow Left Loop', 'M 138 96 L 104 64 L 88 70 L 84 92 L 98 110 H 138 Z'],
    ['bow-right', 'Bow Right Loop', 'M 162 110 H 202 L 216 92 L 212 70 L 196 64 L 162 96 Z'],
    ['bow-knot', 'Bow Knot', 'M 138 94 H 162 V 112 H 138 Z'],
  ]),
  seasonal('December', 'seasonal-star-of-david', 'Star of David', [
    ['tri-up', 'Upward Triangle', 'M 150 35 L 185 95 H 115 Z M 219 155 L 254 215 H 185 Z M 81 155 L 115 215 H 46 Z'],
    [
      'tri-down',
      'Downward Triangle',
      'M 46 95 H 115 L 81 155 Z M 185 95 H 254 L 219 155 Z M 185 215 L 150 275 L 115 215 Z',
    ],
    ['center-hex', 'Center Hexagon', 'M 115 95 H 185 L 219 155 L 185 215 H 115 L 81 155 Z'],
  ]),
  seasonal('December', 'seasonal-menorah', 'Menorah', [
    ['shamash', 'Shamash', 'M 143 92 H 157 V 168 H 143 Z'],
    ['shamash-flame', 'Shamash Flame', 'M 150 60 L 158 77 L 155 88 H 145 L 142 77 Z'],
    ['candle-1', 'Candle 1', 'M 31 118 H 45 V 168 H 31 Z'],
    ['candle-2', 'Candle 2', 'M 59 118 H 73 V 168 H 59 Z'],
    ['candle-3', 'Candle 3', 'M 87 118 H 101 V 168 H 87 Z'],
    ['candle-4', 'Candle 4', 'M 115 118 H 129 V 168 H 115 Z'],
    ['candle-5', 'Candle 5', 'M 171 118 H 185 V 168 H 171 Z'],
    ['candle-6', 'Candle 6', 'M 199 118 H 213 V 168 H 199 Z'],
    ['candle-7', 'Candle 7', 'M 227 118 H 241 V 168 H 227 Z'],
    ['candle-8', 'Candle 8', 'M 255 118 H 269 V 168 H 255 Z'],
    ['flame-1', 'Flame 1', 'M 38 86 L 46 103 L 43 114 H 33 L 30 103 Z'],
    ['flame-2', 'Flame 2', 'M 66 86 L 74 103 L 71 114 H 61 L 58 103 Z'],
    ['flame-3', 'Flame 3', 'M 94 86 L 102 103 L 99 114 H 89 L 86 103 Z'],
    ['flame-4', 'Flame 4', 'M 122 86 L 130 103 L 127 114 H 117 L 114 103 Z'],
    ['flame-5', 'Flame 5', 'M 178 86 L 186 103 L 183 114 H 173 L 170 103 Z'],
    ['flame-6', 'Flame 6', 'M 206 86 L 214 103 L 211 114 H 201 L 198 103 Z'],
    ['flame-7', 'Flame 7', 'M 234 86 L 242 103 L 239 114 H 229 L 226 103 Z'],
    ['flame-8', 'Flame 8', 'M 262 86 L 270 103 L 267 114 H 257 L 254 103 Z'],
    ['crossbar', 'Branch Bar', 'M 24 168 H 276 V 180 H 24 Z'],
    ['base-upper', 'Stem', 'M 140 180 H 160 V 232 H 140 Z'],
    ['base-lower', 'Foot', 'M 120 232 H 180 L 206 262 H 94 Z'],
  ]),
];
