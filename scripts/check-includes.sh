#!/usr/bin/env bash
# Holds every folder of src/ to the libraries its CMakeLists.txt declares: a source that includes
# "<folder>/..." from another folder must have karvela::<folder> in its own folder's list. The
# folders are then layered as declared, and a new upward include fails here before it builds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

failed=0
edges=""
for list in src/*/CMakeLists.txt; do
    dir="$(dirname "$list")"
    folder="$(basename "$dir")"
    declared="$(grep -oE 'karvela::[a-z0-9_]+' "$list" | sed 's/^karvela:://' | sort -u || true)"
    for dependency in $declared; do
        edges+="$dependency $folder"$'\n'
    done
    while IFS=: read -r file line included; do
        wanted="${included%%/*}"
        if [[ "$wanted" == "$folder" || ! -d "src/$wanted" ]]; then
            continue
        fi
        if ! grep -qx "$wanted" <<<"$declared"; then
            echo "$file:$line: includes \"$included\", but $list does not declare karvela::$wanted"
            failed=1
        fi
    done < <(grep -rnE '^\s*#\s*include\s+"[^"]+/[^"]+"' "$dir" |
             sed -E 's/^([^:]+):([0-9]+):.*"([^"]+)".*/\1:\2:\3/')
done
# The declared dependencies themselves must not go round in a circle.
if ! tsort <<<"$edges" >/dev/null; then
    echo "the libraries' declared dependencies form a cycle (tsort names it above)"
    failed=1
fi
if ((failed)); then
    exit 1
fi
echo "includes: every folder includes only what it declares, and the layers have no cycle"
