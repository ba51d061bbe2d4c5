#!/usr/bin/env bash
# nuvelo-cli with bad input: every case ends with a clear one-line message and
# status 2 (or, for a bad database, status 1), never with a crash.
#   bash bad_input.sh NUVELO_CLI NAMEDATA_DB
set -u
cli=$1
db=$2
failures=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

long=$(printf '张%.0s' $(seq 1 10000))
emoji=$(printf '\xf0\x9f\x98\x80')
invalid=$(printf '\xff\xfe')
: > "$tmp/empty.db"
head -c 4096 "$db" > "$tmp/truncated.db"

# expected-status|arguments separated by ␟ (unit separator)
run_case() {  # run_case EXPECTED ARG...
    local expected=$1
    shift
    "$cli" "$@" > "$tmp/out" 2> "$tmp/err"
    local status=$?
    local lines
    lines=$(wc -l < "$tmp/err")
    if [ "$status" -ne "$expected" ] || { [ "$expected" -ne 0 ] && [ "$lines" -lt 1 ]; } || [ "$status" -ge 128 ]; then
        echo "FAIL [$*]: status $status (expected $expected), stderr: $(head -c 200 "$tmp/err")"
        failures=$((failures + 1))
    fi
}

run_case 2 score "" 三 --db "$db"
run_case 2 score "  " 三 --db "$db"
run_case 2 score 张 --db "$db"
run_case 2 score 张 "$emoji" --db "$db"
run_case 2 score "$invalid" 三 --db "$db"
# A surname is one or two Chinese characters; anything else is refused.
run_case 2 score '"' "'" --db "$db"
run_case 2 score ';' '<script>' --db "$db"
run_case 2 score "$long" "$long" --db "$db"
run_case 2 score Smith 三 --db "$db"
run_case 2 score 123 三 --db "$db"
run_case 2 score 欧阳明 三 --db "$db"
run_case 2 score "$emoji" 三 --db "$db"
run_case 0 score 张 '"' --db "$db"
run_case 0 score 欧阳 '<script>' --db "$db"
run_case 2 generate high --surname Smith --db "$db"
run_case 2 generate super --surname 欧阳明 --db "$db"
run_case 2 generate classic --surname 123 --db "$db"
run_case 2 generate combination --surname "李$emoji" --db "$db"
run_case 2 score 张 三 --jsn --db "$db"
run_case 2 generate high --surname 李 --sed 1 --db "$db"
run_case 2 generate high --db "$db"
run_case 2 generate nosuchmode --surname 李 --db "$db"
run_case 2 generate high --surname 李 --sex 中 --db "$db"
run_case 2 generate high --surname 李 --length 3 --db "$db"
run_case 2 generate english --surname 李 --db "$db"
run_case 2 generate super --surname 李 --filter 'required:石' --db "$db"
run_case 2 generate combination --surname '"' --chars '<script>;' --db "$db"
run_case 0 generate combination --surname 李 --chars '<script>;' --db "$db"
run_case 0 generate english --surname 李 --given "$emoji志" --sex 1 --db "$db"
run_case 2 generate combination --surname 李 --chars "$long" --db "$db"
run_case 2 chart 2013-02-30 1 --db "$db"
run_case 2 chart 1800-01-01 1 --db "$db"
run_case 2 chart 2013-01-01 24 --db "$db"
run_case 2 chart abc --db "$db"
run_case 2 char "" --db "$db"
run_case 2 char '"' --db "$db"
run_case 2 report 张 三 --db "$db"
run_case 1 score 张 三 --db "$tmp/missing.db"
run_case 1 score 张 三 --db "$tmp/empty.db"
run_case 1 score 张 三 --db "$tmp/truncated.db"
run_case 1 report 张 三 -o /nonexistent-folder/page.html --db "$db"
run_case 2 nosuchcommand

# Typed characters GBK lacks are left out of a combination, the rest listed:
# 明华 with an emoji gives 明华 华明 明明 华华.
"$cli" generate combination --surname 李 --chars "明华$emoji" --length 2 --json --db "$db" > "$tmp/out"
if [ "$(grep -c '"name"' "$tmp/out")" -ne 4 ]; then
    echo "FAIL combination with an emoji: $(head -c 300 "$tmp/out")"
    failures=$((failures + 1))
fi
# Messages quote the user's text as it was typed.
for args in "char 张三" "score Smith 三" "score 张 三 --jsn"; do
    # shellcheck disable=SC2086
    "$cli" $args --db "$db" > /dev/null 2> "$tmp/err"
    quoted=${args##* }
    [ "$args" = "score Smith 三" ] && quoted=Smith
    if ! grep -qF -- "$quoted" "$tmp/err"; then
        echo "FAIL [$args]: message does not quote \"$quoted\": $(head -c 200 "$tmp/err")"
        failures=$((failures + 1))
    fi
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "bad input: all cases passed"
