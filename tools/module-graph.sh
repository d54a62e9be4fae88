#!/usr/bin/env bash
# Prints which module of src/ includes which (a module is X.h with X.cpp,
# named X), one line per module, and fails when the includes form a cycle or
# when anything but the entry function includes the top of the program.
#
#   tools/module-graph.sh [SRC_DIR]      (default: the src/ beside tools/)
set -euo pipefail
src=${1:-$(dirname "$0")/../src}

# "module included-module" pairs from every #include "..." that names a
# header of src/; a module's own header does not count.
edges=$(
    find "$src" -name '*.h' -o -name '*.cpp' | sort | while read -r file; do
        from=$(basename "$file"); from=${from%.*}
        sed -n 's/^#include "\(.*\)"/\1/p' "$file" | while read -r header; do
            to=$(basename "$header" .h)
            # An if, not a chain of &&: a skipped last include must not fail the loop.
            if [ "$to" != "$from" ] && [ -n "$(find "$src" -name "$to.h")" ]; then
                echo "$from $to"
            fi
        done
    done | sort -u
)

# Sorted by name; a module that includes nothing shows an empty list.
{ awk '{ print $1; print $2 }' <<<"$edges"; } | sort -u | while read -r module; do
    printf '%-14s -> %s\n' "$module" "$(awk -v m="$module" '$1 == m { printf "%s ", $2 }' <<<"$edges")"
done

# tsort reports a cycle on standard error and names its members.
if ! cycle=$(tsort <<<"$edges" 2>&1 >/dev/null) || [ -n "$cycle" ]; then
    echo "include cycle:" >&2
    echo "$cycle" >&2
    exit 1
fi

# The top of the program starts everything; nothing below may reach up to it.
if upward=$(awk '$2 == "Program" && $1 != "main" { print $1 }' <<<"$edges") && [ -n "$upward" ]; then
    echo "included only by main: Program, but also by: $upward" >&2
    exit 1
fi
