#!/usr/bin/env python3
"""Checks the article files under data/content/articles/ before they go to the builder.

  python3 tools/check_articles.py [--min-count N] [--min-chars N] [FILE...]

For every article: a body of at least --min-chars characters (HTML tags and
blanks not counted), a title unique within its table, only characters GBK
holds. Over all articles: the largest share of 8-character shingles two
articles have in common (Jaccard), with every pair above 0.10 listed as a
near-duplicate. Categories with fewer than --min-count articles (40 for
起名知识) are listed. Exit status 1 when anything is wrong."""
import glob, html, itertools, os, re, sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'content', 'articles')
MARK = re.compile(r'^<!-- article: (.+?) -->\s*$')


def read_articles(path):
    articles, title, body = [], None, []
    for line in open(path, encoding='utf-8'):
        m = MARK.match(line)
        if m:
            if title is not None:
                articles.append((title, ''.join(body)))
            title, body = m.group(1), []
        elif title is not None:
            body.append(line)
    if title is not None:
        articles.append((title, ''.join(body)))
    return articles


def plain(fragment):
    return re.sub(r'\s+', '', html.unescape(re.sub(r'<[^>]+>', '', fragment)))


def shingles(text, n=8):
    return {text[i:i + n] for i in range(len(text) - n + 1)}


def main():
    args = sys.argv[1:]
    min_count, min_chars = 12, 500
    if '--min-count' in args:
        i = args.index('--min-count'); min_count = int(args[i + 1]); del args[i:i + 2]
    if '--min-chars' in args:
        i = args.index('--min-chars'); min_chars = int(args[i + 1]); del args[i:i + 2]
    files = args or sorted(glob.glob(os.path.join(ROOT, '*', '*.html')))
    problems, everything, titles = [], [], {}
    for path in files:
        table, category = os.path.basename(os.path.dirname(path)), os.path.basename(path)[:-5]
        articles = read_articles(path)
        need = 40 if category == '起名知识' else min_count
        if len(articles) < need:
            problems.append(f'{table}/{category}: {len(articles)} articles, need {need}')
        for title, body in articles:
            text = plain(body)
            if len(text) < min_chars:
                problems.append(f'{table}/{category}: "{title}" has {len(text)} characters')
            if title in titles.setdefault(table, set()):
                problems.append(f'{table}: title "{title}" repeats')
            titles[table].add(title)
            try:
                (title + body).encode('gbk')
            except UnicodeEncodeError as e:
                problems.append(f'{table}/{category}: "{title}" holds {(title + body)[e.start:e.end]!r}, not in GBK')
            everything.append((f'{category}/{title}', shingles(text), len(text)))
    worst, pairs = 0.0, []
    # Compare through an index of shingles so only articles that share one are paired.
    index = {}
    for k, (_, sh, _) in enumerate(everything):
        for s in sh:
            index.setdefault(s, []).append(k)
    shared = {}
    for ks in index.values():
        if len(ks) > 1:
            for a, b in itertools.combinations(ks, 2):
                shared[(a, b)] = shared.get((a, b), 0) + 1
    for (a, b), n in shared.items():
        j = n / len(everything[a][1] | everything[b][1])
        worst = max(worst, j)
        if j > 0.10:
            pairs.append(f'near-duplicates ({j:.2f}): {everything[a][0]} / {everything[b][0]}')
    problems += pairs
    lengths = [n for _, _, n in everything]
    print(f'{len(everything)} articles in {len(files)} files; shortest {min(lengths) if lengths else 0} characters; '
          f'largest shared 8-character shingle share {worst:.3f}')
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)


if __name__ == '__main__':
    main()
