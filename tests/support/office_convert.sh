#!/usr/bin/env bash
# Converts documents with LibreOffice without a window, the suite's reader of the documents the
# program writes. A LibreOffice that dies before it converts anything (an abnormal end and no file
# written, as its first start with a new profile now and then does on a busy machine) says nothing
# of the documents: it is started once more, and the output says so. A second such end, a start
# that outlives its time or an abnormal end after a file was written fails.
# Usage: office_convert.sh <seconds a start may take> <format, as --convert-to takes it>
#        <output folder> <profile folder> <file>...
set -uo pipefail
seconds=$1
format=$2
out_dir=$3
profile=$4
shift 4

# The files LibreOffice writes: each document's name with the format's suffix ("txt:Text" -> .txt).
outputs=()
for file in "$@"; do
    name=$(basename "$file")
    outputs+=("$out_dir/${name%.*}.${format%%:*}")
done
# Files left from an earlier conversion would hide one that wrote nothing.
rm -f "${outputs[@]}"

any_written() {
    local output
    for output in "${outputs[@]}"; do
        [ -e "$output" ] && return 0
    done
    return 1
}

convert() {
    # timeout ends LibreOffice's helper processes with it.
    timeout --kill-after=10 "$seconds" soffice "-env:UserInstallation=file://$profile" --headless \
        --convert-to "$format" --outdir "$out_dir" "$@"
}

new_profile=true
[ -e "$profile" ] && new_profile=false
started=$SECONDS
convert "$@"
status=$?
# A start that hung until its time ran out would hang again.
if [ $status -eq 0 ] || [ $((SECONDS - started)) -ge "$seconds" ] || any_written; then
    exit $status
fi
echo "office_convert: LibreOffice ended with status $status before converting anything; starting it once more" >&2
# A profile the dying start was making is not trusted.
if $new_profile; then
    rm -rf "$profile"
fi
convert "$@"
