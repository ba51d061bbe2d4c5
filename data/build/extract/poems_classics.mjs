// Writes poems_classics.tsv: 诗经, 楚辞 and 宋词 from chinese-poetry, for the
// classical sources of names. One poem a line: book, author, title, text.
//   node poems_classics.mjs OUT_DIR NODE_MODULES_DIR
// The package writes these three in simplified characters; texts keep their
// punctuation, joined without line breaks. 诗经 poems are titled with their
// section ("国风·周南·关雎") and have no author.
import fs from 'node:fs';
import path from 'node:path';

const [outDir, modulesDir] = process.argv.slice(2);
const dist = path.join(modulesDir, 'chinese-poetry', 'dist');
const read = (file) => JSON.parse(fs.readFileSync(path.join(dist, file), 'utf8'));
const clean = (text) => String(text || '').replace(/[\t\r\n]/g, '').replace(/\s+/g, '').trim();
// Paragraphs that end without a mark end a sentence.
const joinParagraphs = (paragraphs) =>
  (paragraphs || []).map((p) => clean(p)).filter(Boolean).map((p) => (/[，。？！；：、]$/.test(p) ? p : p + '。')).join('');

const lines = [];
const add = (book, author, title, paragraphs) => {
  const text = joinParagraphs(paragraphs);
  if (text) lines.push([book, clean(author), clean(title), text].join('\t'));
};
for (const p of read('shijing/shijing.json')) add('诗经', '', [p.chapter, p.section, p.title].filter(Boolean).join('·'), p.content);
for (const p of read('chuci/chuci.json')) add('楚辞', p.author, p.title, p.content);
const ci = fs.readdirSync(path.join(dist, 'songci')).filter((f) => /^ci\.song\.\d+\.json$/.test(f));
ci.sort((a, b) => Number(a.split('.')[2]) - Number(b.split('.')[2]));
for (const file of ci) for (const p of read(path.join('songci', file))) add('宋词', p.author, p.rhythmic, p.paragraphs);
fs.writeFileSync(path.join(outDir, 'poems_classics.tsv'), lines.join('\n') + '\n');
console.log(`poems_classics.tsv: ${lines.length} poems`);
