#!/usr/bin/env bash
# office_convert.sh against a stand-in LibreOffice ("soffice" first on the PATH) that behaves at
# each start as a case plans: a start that dies before converting is made once more and said so,
# any other failure is not.
set -uo pipefail
helper="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/office_convert.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat > "$work/bin/soffice" <<'FAKE'
#!/usr/bin/env bash
behaviour=$(head -n 1 "$PLAN")
sed -i 1d "$PLAN"
echo "$behaviour" >> "$STARTS"
files=()
while [ $# -gt 0 ]; do
    case $1 in
        --convert-to) format=$2; shift ;;
        --outdir) out_dir=$2; shift ;;
        -*) ;;
        *) files+=("$1") ;;
    esac
    shift
done
write() {
    local file name
    for file in "${files[@]}"; do
        name=$(basename "$file")
        echo converted > "$out_dir/${name%.*}.${format%%:*}"
    done
}
case $behaviour in
    convert) write ;;
    die) echo "terminate called after throwing an instance of 'WrappedTargetRuntimeException'" >&2; exit 134 ;;
    write-die) write; exit 134 ;;
    hang) sleep 60 ;;
esac
FAKE
chmod +x "$work/bin/soffice"
export PATH="$work/bin:$PATH" PLAN="$work/plan" STARTS="$work/starts"

failures=0
# name | the stand-in's behaviour at each start | expected exit (0 or "fails") | starts made |
# whether the note on the second start is expected | an earlier conversion's output lies there
cases=(
    "converts at once|convert|0|1|no|no"
    "dies at its first start|die convert|0|2|yes|no"
    "dies at both starts|die die|fails|2|yes|no"
    "dies after writing|write-die convert|fails|1|no|no"
    "hangs past its time|hang convert|fails|1|no|no"
    "an earlier output does not hide a start that wrote nothing|die convert|0|2|yes|yes"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name plan expected starts note stale <<< "$entry"
    rm -rf "$work/out" "$work/profile" "$STARTS"
    mkdir "$work/out"
    tr ' ' '\n' <<< "$plan" > "$PLAN"
    touch "$STARTS"
    [ "$stale" = yes ] && echo earlier > "$work/out/report.pdf"
    "$helper" 2 pdf "$work/out" "$work/profile" "$work/report.docx" 2> "$work/stderr"
    status=$?
    problem=
    if [ "$expected" = 0 ]; then
        [ $status -eq 0 ] || problem="failed with status $status"
        [ "$(cat "$work/out/report.pdf" 2>/dev/null)" = converted ] || problem="$problem; no converted output"
    else
        [ $status -ne 0 ] || problem="succeeded"
    fi
    [ "$(wc -l < "$STARTS")" -eq "$starts" ] || problem="$problem; $(wc -l < "$STARTS") starts instead of $starts"
    if grep -q "starting it once more" "$work/stderr"; then
        [ "$note" = yes ] || problem="$problem; a second start was announced"
    else
        [ "$note" = no ] || problem="$problem; the second start was not announced"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL: $name: ${problem#; }"
        failures=$((failures + 1))
    else
        echo "PASS: $name"
    fi
done
[ $failures -eq 0 ]
