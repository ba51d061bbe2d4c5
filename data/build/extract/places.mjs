// Writes places.tsv: the birthplaces of the chart page, one per line, from
// the province and city centre points of @esmjs/geo's GeoJSON:
//   node places.mjs OUT_DIR NODE_MODULES_DIR
// Line format: PROVINCE \t NAME \t SHORT \t LONGITUDE \t LATITUDE \t CODE
//   PROVINCE  the province's short name (北京, 新疆, 内蒙古)
//   NAME      the full name (乌鲁木齐市, 昌吉回族自治州)
//   SHORT     the name without its administrative word (乌鲁木齐, 昌吉)
//   LONGITUDE, LATITUDE  the centre point in millionths of a degree (east, north)
//   CODE      the administrative division code
// Provinces come in code order. A province lists the places its data file
// holds at city level: the prefecture-level divisions and the county-level
// cities and counties it governs directly. A province whose data file holds
// none (the four municipalities, Hong Kong, Macao, Taiwan) is one place
// itself, at its own centre point.
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [outDir, modulesDir] = process.argv.slice(2);
if (!outDir || !modulesDir) {
  console.error('usage: node places.mjs OUT_DIR NODE_MODULES_DIR');
  process.exit(2);
}

function fail(message) {
  console.error(`places: ${message}`);
  process.exit(1);
}

const source = path.join(path.resolve(modulesDir), '@esmjs', 'geo', 'dist', 'index.js');
const geo = await import(pathToFileURL(source).href);

// Administrative words at the end of a name, longest first.
const suffixes = ['特别行政区', '自治州', '自治县', '地区', '林区', '盟', '市', '县', '省'];
// Peoples named in the names of autonomous prefectures and counties; the
// short name stops before the first of them (昌吉回族自治州 -> 昌吉).
const peoples = ['回族', '蒙古', '藏族', '羌族', '彝族', '苗族', '侗族', '布依族', '土家族', '朝鲜族',
  '哈尼族', '壮族', '傣族', '白族', '景颇族', '傈僳族', '柯尔克孜', '哈萨克', '黎族'];

function shortName(name) {
  const suffix = suffixes.find((s) => name.endsWith(s) && [...name].length > [...s].length + 1);
  if (!suffix) return name;
  let rest = name.slice(0, name.length - suffix.length);
  if (suffix.startsWith('自治')) {
    const cuts = peoples.map((p) => rest.indexOf(p)).filter((i) => i > 0);
    if (cuts.length === 0) fail(`no people named in ${name}`);
    rest = rest.slice(0, Math.min(...cuts));
  }
  return rest;
}

// 黑龙江 and 内蒙古 keep three characters, every other province two.
function provinceShortName(name) {
  return ['黑龙江', '内蒙古'].find((p) => name.startsWith(p)) ?? [...name].slice(0, 2).join('');
}

function degrees(value, low, high, what) {
  if (typeof value !== 'number' || !(value >= low && value <= high)) fail(`${what}: ${value} outside ${low}..${high}`);
  return Math.round(value * 1e6);
}

function row(province, p) {
  if (!Array.isArray(p.center) || p.center.length !== 2) fail(`${p.name} has no centre point`);
  const lon = degrees(p.center[0], 73, 136, `${p.name} longitude`);
  const lat = degrees(p.center[1], 3, 54, `${p.name} latitude`);
  return { code: p.adcode, line: [province, p.name, shortName(p.name), lon, lat, p.adcode].join('\t') };
}

const provinces = geo.china.features.map((f) => f.properties).filter((p) => p.level === 'province');
if (provinces.length !== 34) fail(`expected 34 provinces, found ${provinces.length}`);

// City-level features of every data file, by province code.
const cities = new Map();
for (const [name, collection] of Object.entries(geo)) {
  if (name === 'china') continue;
  for (const { properties: p } of collection.features) {
    if (p.level !== 'city') continue;
    // acroutes runs from the country down to the parent; `parent` itself is
    // sometimes an object, sometimes a JSON text.
    const parent = Array.isArray(p.acroutes) ? p.acroutes[p.acroutes.length - 1] : undefined;
    if (!cities.has(parent)) cities.set(parent, []);
    cities.get(parent).push(p);
  }
}

const rows = [];
for (const province of provinces.sort((a, b) => a.adcode - b.adcode)) {
  const short = provinceShortName(province.name);
  const own = (cities.get(province.adcode) ?? []).sort((a, b) => a.adcode - b.adcode);
  if (own.length === 0) rows.push(row(short, province));
  else for (const p of own) rows.push(row(short, p));
}

const seen = new Set();
for (const r of rows) {
  const [, name, short] = r.line.split('\t');
  for (const key of new Set([name, short])) {
    if (seen.has(key)) fail(`two places are called ${key}`);
    seen.add(key);
  }
}

writeFileSync(path.join(outDir, 'places.tsv'), rows.map((r) => r.line).join('\n') + '\n');
