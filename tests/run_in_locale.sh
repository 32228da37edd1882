#!/bin/sh
# Runs a test program under a locale: run_in_locale.sh <locale> <program> [arguments]. A locale
# that is not installed skips the run (code 77), so it cannot pass while testing nothing.
locale_name=$1
shift
wanted=$(printf '%s' "$locale_name" | tr 'A-Z' 'a-z' | tr -d '-')
if ! locale -a 2>/dev/null | tr 'A-Z' 'a-z' | tr -d '-' | grep -qx "$wanted"; then
    echo "skipped: locale $locale_name is not installed (scripts/test generates it as root)"
    exit 77
fi
LC_ALL=$locale_name exec "$@"
