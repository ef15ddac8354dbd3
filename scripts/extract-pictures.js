#!/usr/bin/env node
// Writes one standalone SVG file per sprite key of config/pictures.json into
// an output folder, from the icon sets installed by `npm ci` and the scenes
// drawn for this game under config/pictures/. Every picture follows the same
// rule: an optional backdrop shape with a rim, then the icon with one dark
// outline, monochrome icons filled with their tint.
//   node scripts/extract-pictures.js <table.json> <node_modules> <out-dir> [CREDITS.md]
// With a credits file it also checks that the file names every icon set the
// table uses with the author and licence of the installed package.
'use strict';
const fs = require('fs');
const path = require('path');

function fail(message) {
  process.stderr.write(`pictures: ${message}\n`);
  process.exit(1);
}

const [tablePath, modulesDir, outDir, creditsPath] = process.argv.slice(2);
if (!tablePath || !modulesDir || !outDir) fail('usage: extract-pictures.js <table.json> <node_modules> <out-dir> [CREDITS.md]');

let table;
try {
  table = JSON.parse(fs.readFileSync(tablePath, 'utf8'));
} catch (e) {
  fail(`cannot read ${tablePath}: ${e.message}`);
}
const tableDir = path.dirname(tablePath);
const style = table.style || {};
const palette = table.palette || {};

function colour(name, what) {
  if (name === undefined || name === null || name === 'none') return 'none';
  if (/^#[0-9a-fA-F]{3}([0-9a-fA-F]{3})?$/.test(name)) return name;
  if (Object.prototype.hasOwnProperty.call(palette, name)) return colour(palette[name], what);
  fail(`${what}: "${name}" is neither #rgb, #rrggbb nor a palette colour`);
}

const sets = new Map();
function iconSet(prefix) {
  if (sets.has(prefix)) return sets.get(prefix);
  const dir = path.join(modulesDir, '@iconify-json', prefix);
  let icons, info;
  try {
    icons = JSON.parse(fs.readFileSync(path.join(dir, 'icons.json'), 'utf8'));
    info = JSON.parse(fs.readFileSync(path.join(dir, 'info.json'), 'utf8'));
  } catch (e) {
    fail(`icon set ${prefix} is not installed (${e.message}); run npm ci`);
  }
  const set = { icons, info };
  sets.set(prefix, set);
  return set;
}

// An icon with its aliases resolved: body, size and the flips and quarter
// turns an alias adds.
function lookupIcon(prefix, name, key) {
  const { icons } = iconSet(prefix);
  let hFlip = false, vFlip = false, rotate = 0;
  let cur = name;
  for (let depth = 0; depth < 8; ++depth) {
    const icon = icons.icons[cur];
    if (icon) {
      hFlip = hFlip !== !!icon.hFlip;
      vFlip = vFlip !== !!icon.vFlip;
      rotate += icon.rotate || 0;
      return {
        body: icon.body,
        left: icon.left || icons.left || 0,
        top: icon.top || icons.top || 0,
        width: icon.width || icons.width || 16,
        height: icon.height || icons.height || 16,
        hFlip, vFlip, rotate: rotate % 4,
      };
    }
    const alias = icons.aliases && icons.aliases[cur];
    if (!alias) break;
    hFlip = hFlip !== !!alias.hFlip;
    vFlip = vFlip !== !!alias.vFlip;
    rotate += alias.rotate || 0;
    cur = alias.parent;
  }
  fail(`${key}: ${prefix} has no icon "${name}"`);
}

const SIZE = 512;
const C = SIZE / 2;

function backdrop(shape, fill, rim, rimWidth) {
  const r = C - rimWidth / 2 - 8;
  const a = `fill="${fill}" stroke="${rim}" stroke-width="${rimWidth}" stroke-linejoin="round"`;
  switch (shape) {
    case 'none':
      return '';
    case 'circle':
      return `<circle cx="${C}" cy="${C}" r="${r}" ${a}/>`;
    case 'round': {
      const o = C - r;
      return `<rect x="${o}" y="${o}" width="${2 * r}" height="${2 * r}" rx="${r * 0.28}" ry="${r * 0.28}" ${a}/>`;
    }
    case 'diamond':
      return `<polygon points="${C},${C - r} ${C + r},${C} ${C},${C + r} ${C - r},${C}" ${a}/>`;
    case 'shield': {
      const t = C - r, l = C - r * 0.86, w = r * 0.86;
      return `<path d="M${l} ${t + 30}Q${C} ${t - 10} ${C + w} ${t + 30}V${C + 10}Q${C + w} ${C + r * 0.75} ${C} ${C + r}` +
        `Q${C - w} ${C + r * 0.75} ${l} ${C + 10}Z" ${a}/>`;
    }
    case 'hexagon': {
      const pts = [];
      for (let i = 0; i < 6; ++i) {
        const ang = Math.PI / 6 + (i * Math.PI) / 3;
        pts.push(`${(C + r * Math.cos(ang)).toFixed(1)},${(C + r * Math.sin(ang)).toFixed(1)}`);
      }
      return `<polygon points="${pts.join(' ')}" ${a}/>`;
    }
    default:
      return null;
  }
}

// Icon units -> picture units: centred in the picture with `margin` left on
// each side, turned and flipped as the alias says.
function placement(icon, margin) {
  const box = SIZE - 2 * margin;
  const turned = icon.rotate % 2 === 1;
  const w = turned ? icon.height : icon.width, h = turned ? icon.width : icon.height;
  const s = Math.min(box / w, box / h);
  const parts = [`translate(${C} ${C})`, `scale(${s.toFixed(5)})`];
  if (icon.rotate) parts.push(`rotate(${icon.rotate * 90})`);
  if (icon.hFlip || icon.vFlip) parts.push(`scale(${icon.hFlip ? -1 : 1} ${icon.vFlip ? -1 : 1})`);
  parts.push(`translate(${-(icon.left + icon.width / 2)} ${-(icon.top + icon.height / 2)})`);
  return { transform: parts.join(' '), scale: s };
}

// The body with every paint replaced by one colour: the silhouette that,
// stroked, becomes the outline.
function silhouette(body, paint) {
  return body
    .replace(/\s(fill|stroke)="(?!none)[^"]*"/g, ` $1="${paint}"`)
    .replace(/\sopacity="[^"]*"/g, '')
    .replace(/\sfill-opacity="[^"]*"/g, '');
}

function pictureSvg(key, e) {
  const set = e.set;
  if (set === 'scene') {
    const file = path.join(tableDir, e.file);
    let text;
    try {
      text = fs.readFileSync(file, 'utf8');
    } catch (err) {
      fail(`${key}: cannot read ${file}: ${err.message}`);
    }
    return text;
  }
  const icon = lookupIcon(set, e.icon, key);
  const shape = e.backdrop || style.backdrop || 'round';
  const rimWidth = style.rimWidth || 20;
  const back = backdrop(shape, colour(e.back || style.back, `${key}.back`), colour(e.rim || style.rim, `${key}.rim`),
                        rimWidth);
  if (back === null) fail(`${key}: unknown backdrop "${shape}"`);
  const margin = shape === 'none' ? (style.marginBare ?? 16) : (style.margin ?? 84) + (e.inset || 0);
  const { transform, scale } = placement(icon, margin);
  const outline = colour(style.outline, 'style.outline');
  const outlineWidth = (style.outlineWidth || 22) / scale;
  const monochrome = /currentColor/.test(icon.body);
  let body = icon.body;
  if (monochrome) body = body.replace(/currentColor/g, colour(e.tint, `${key}.tint`));
  else if (e.tint) fail(`${key}: ${set}:${e.icon} has its own colours and takes no tint`);
  const glow = e.glow ? `<circle cx="${C}" cy="${C}" r="${C * 0.62}" fill="${colour(e.glow, `${key}.glow`)}" opacity="0.45"/>` : '';
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${SIZE}" height="${SIZE}" viewBox="0 0 ${SIZE} ${SIZE}">` +
    back + glow +
    `<g transform="${transform}">` +
    `<g fill="${outline}" stroke="${outline}" stroke-width="${outlineWidth.toFixed(3)}" stroke-linejoin="round" ` +
    `stroke-linecap="round">${silhouette(icon.body, outline)}</g>` +
    `<g>${body}</g></g></svg>\n`;
}

const pictures = table.pictures || {};
const keys = Object.keys(pictures);
if (keys.length === 0) fail(`${tablePath} has no pictures`);
fs.mkdirSync(outDir, { recursive: true });
const written = new Set();
for (const key of keys) {
  if (!/^[a-z0-9_]+$/.test(key)) fail(`"${key}": a sprite key is lower-case letters, digits and _`);
  const svg = pictureSvg(key, pictures[key]);
  fs.writeFileSync(path.join(outDir, `${key}.svg`), svg);
  written.add(`${key}.svg`);
}
// Pictures dropped from the table leave with it.
for (const f of fs.readdirSync(outDir))
  if (f.endsWith('.svg') && !written.has(f)) fs.unlinkSync(path.join(outDir, f));

if (creditsPath) {
  const credits = fs.readFileSync(creditsPath, 'utf8');
  for (const [prefix, { info }] of sets) {
    for (const need of [info.name, info.author && info.author.name, info.license && info.license.title])
      if (need && !credits.includes(need))
        fail(`${creditsPath} does not name "${need}" of the icon set ${prefix}`);
  }
}
fs.writeFileSync(path.join(outDir, '.stamp'), `${written.size}\n`);
