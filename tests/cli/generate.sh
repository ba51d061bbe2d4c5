#!/usr/bin/env bash
# Every command and generation mode against the real reference database:
# each lists something (a command that loads too few tables lists nothing or
# fails), and the listed rows are numbered 1..N, best score first, the same
# names in the text and the JSON form.
#   bash generate.sh NUVELO_CLI NAMEDATA_DB
set -u
cli=$1
db=$2
failures=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# pattern @ arguments: the output must hold the pattern (grep -E).
while read -r line; do
    pattern=${line%% @ *}
    args=${line#* @ }
    # shellcheck disable=SC2086
    if ! "$cli" $args --db "$db" > "$tmp/out" 2> "$tmp/err"; then
        fail "[$args]: status $?, $(head -c 200 "$tmp/err")"
    elif ! grep -qE -- "$pattern" "$tmp/out"; then
        fail "[$args]: no \"$pattern\" in $(head -c 200 "$tmp/out")"
    fi
done <<'EOF'
^1    王.*    (9[0-9]|100)$ @ generate high --surname 王 --seed 2
^1    张 @ generate super --surname 张 --seed 3
"registrable":(true|false),"warnings":\[ @ generate super --surname 张 --seed 3 --json --quality registrable,sound,meaning
^1    刘 @ generate poetry --surname 刘 --chars 春江花月夜明 --seed 1
^1    陈 @ generate combination --surname 陈 --seed 1
^1    赵 @ generate nickname --surname 赵 --style 小A
^1    [A-Z][a-z]+     @ generate english --surname 李 --given 志明 --sex 1
孙 @ generate classic --surname 孙 --seed 4
^出处： @ score 张 三
"sources":\[\{"book" @ score 李 白 --json
"kangxi_strokes":16 @ char 龙 --json
北京 @ chart 2013-02-03 10 --place 北京
EOF

"$cli" report 李 白 -o "$tmp/page.html" --db "$db" > /dev/null || fail "report: status $?"
[ -s "$tmp/page.html" ] || fail "report: no page"

# Numbered 1..N in order, scores never rising; text and JSON list the same names.
for args in "high --surname 王 --seed 2" "nickname --surname 赵 --style AA" "combination --surname 陈 --seed 1"; do
    # shellcheck disable=SC2086
    "$cli" generate $args --db "$db" > "$tmp/text"
    # shellcheck disable=SC2086
    "$cli" generate $args --json --db "$db" > "$tmp/json"
    bad=$(awk -F'    ' '$1 != NR || (NR > 1 && $8 + 0 > last) { print NR ": " $0; exit } { last = $8 + 0 }' "$tmp/text")
    [ -n "$bad" ] && fail "[$args]: row out of order or misnumbered: $bad"
    cut -d' ' -f5 "$tmp/text" > "$tmp/text-names"
    sed 's/^{"no":[0-9]*,"name":"\([^"]*\)".*/\1/' "$tmp/json" > "$tmp/json-names"
    cmp -s "$tmp/text-names" "$tmp/json-names" || fail "[$args]: text and JSON list different names"
    [ "$(grep -c '"registrable":' "$tmp/json")" -eq "$(wc -l < "$tmp/json")" ] ||
        fail "[$args]: a JSON row without its quality keys"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "generate: all commands and modes listed"
