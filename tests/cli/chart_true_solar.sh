#!/usr/bin/env bash
# Black-box runs of `nuvelo-cli chart` with a birthplace: true solar time.
# $1 = nuvelo-cli, $2 = database (its NV_Place table).
set -uo pipefail
cli=$1
db=$2
fails=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; fails=$((fails + 1)); }

# 10:30 Beijing time is 08:22 by the sun in Urumqi: the 辰 hour, not 巳.
json=$("$cli" chart 2024-06-01 10 --minute 30 --place 乌鲁木齐 --json --db "$db") || fail "chart --place exited $?"
for want in '"pillars":["甲辰","己巳","丙申","壬辰"]' '"true_solar":"08:22"' \
            '"text":"公历日期：2024年6月1日10时30分（北京时间）\r\n\r\n真太阳时：2024年6月1日8时22分（乌鲁木齐市，东经87.62°）'; do
    grep -qF -- "$want" <<<"$json" || fail "chart --place 乌鲁木齐 lacks $want"
done
plain=$("$cli" chart 2024-06-01 10 --minute 30 --json --db "$db") || fail "chart without a place exited $?"
grep -qF '"pillars":["甲辰","己巳","丙申","癸巳"]' <<<"$plain" || fail "without a place the hour is not 癸巳"
grep -qF '"true_solar"' <<<"$plain" && fail "without a place the JSON has true_solar"

# Full names, a typed longitude, and the plain text, each with its own hour.
while IFS='|' read -r args want; do
    # shellcheck disable=SC2086
    out=$("$cli" chart $args --db "$db") || { fail "chart $args exited $?"; continue; }
    grep -qF -- "$want" <<<"$out" || fail "chart $args lacks $want"
done <<'CASES'
2024-06-01 10 --minute 30 --place 乌鲁木齐市 --json|"true_solar":"08:22"
2024-06-01 10 --minute 30 --longitude 87.617733 --json|"true_solar":"08:22"
2024-02-04 16 --minute 20 --place 哈尔滨 --json|"pillars":["甲辰","丙寅","戊戌","庚申"]
2024-02-04 16 --minute 20 --json|"pillars":["癸卯","乙丑","戊戌","庚申"]
2013-02-04 1 --place 喀什|八字四柱：壬辰年  癸丑月  庚子日  丁亥时
2013-02-04 1 --place 喀什|真太阳时：2013年2月3日21时50分（喀什地区，东经75.99°）
2024-01-01 0 --minute 30 --longitude 120|真太阳时：2024年1月1日0时27分（东经120.00°）
CASES

# Bad input: exit 2, one line on stderr quoting what was typed, nothing on stdout.
while IFS='|' read -r args quoted; do
    # shellcheck disable=SC2086
    "$cli" chart $args --db "$db" >"$tmp/out" 2>"$tmp/err"
    rc=$?
    [ "$rc" -eq 2 ] || fail "chart $args exited $rc, expected 2"
    [ -s "$tmp/out" ] && fail "chart $args printed to stdout"
    [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "chart $args: stderr is not one line"
    grep -qF -- "$quoted" "$tmp/err" || fail "chart $args: stderr does not quote $quoted: $(cat "$tmp/err")"
done <<'CASES'
2024-06-01 10 --place 火星|"火星"
2024-06-01 10 --place 新疆|"新疆"
2024-06-01 10 --longitude 200|200
2024-06-01 10 --longitude 87.6E|87.6E
2024-06-01 10 --minute 60|60
2024-06-01 10 --place 乌鲁木齐 --longitude 87|--longitude
1901-02-19 0 --minute 30 --place 乌鲁木齐|1901-02-19
CASES

[ "$fails" -eq 0 ] && echo "chart_true_solar: all passed"
exit $((fails > 0))
