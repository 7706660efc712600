#!/usr/bin/env bash
# Checks a built Debian package of Karvela without installing it: unpacks it into a scratch folder
# (dpkg-deb -x, the system is left alone), checks that every file is there and valid for the
# desktop's own checkers, and runs the unpacked programs.
# Usage: scripts/check-package.sh build/karvela_<version>_amd64.deb
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deb="$(realpath "$1")"
app_id=org.karvela.karvela

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# The unprivileged user below must be able to reach the unpacked programs.
chmod 755 "$scratch"
unpacked="$scratch/root"
dpkg-deb -x "$deb" "$unpacked"
usr="$unpacked/usr"

fail() {
    echo "check-package: $*" >&2
    exit 1
}

echo "== Package $(basename "$deb"), $(stat -c %s "$deb") bytes"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for library in libqt6widgets6 libstdc++6 libc6; do
    [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library (from the linked libraries)"
done

expected=(
    bin/karvela bin/karvela-calc
    share/karvela/Help/English.html share/karvela/Help/Nederlands.html
    "share/applications/$app_id.desktop"
    "share/mime/packages/$app_id.xml"
    "share/metainfo/$app_id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    share/man/man1/karvela.1.gz share/man/man1/karvela-calc.1.gz
    share/karvela/schema/karvela-calc-input.schema.json
    share/karvela/schema/karvela-calc-answer.schema.json
    share/doc/karvela/README.md share/doc/karvela/LICENSE share/doc/karvela/changelog.gz
    share/doc/karvela/copyright share/doc/karvela/changelog.Debian.gz
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    [ -s "$usr/$file" ] || fail "missing or empty: /usr/$file"
done
[ -x "$usr/bin/karvela" ] && [ -x "$usr/bin/karvela-calc" ] || fail "the programs are not executable"
if [ -e "$root/src/materials/MatList.csv" ]; then
    [ -s "$usr/share/karvela/MatList.csv" ] || fail "missing: /usr/share/karvela/MatList.csv"
fi
echo "${#expected[@]} files present"

echo "== Desktop checks"
desktop-file-validate "$usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$usr/share/metainfo/$app_id.metainfo.xml"
mkdir -p "$scratch/mime/packages"
cp "$usr/share/mime/packages/$app_id.xml" "$scratch/mime/packages/"
XDG_DATA_HOME="$scratch" update-mime-database "$scratch/mime"
grep -q 'application/x-karvela-case' "$scratch/mime/globs2" || fail "the case-file type is not registered"
for page in karvela karvela-calc; do
    warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "man --warnings on $page.1: $warnings"
done
echo "desktop entry, AppStream data, case-file type and manual pages valid"

echo "== lintian"
# Errors and warnings fail the check; the few tags that do not apply to a package built by CPack
# rather than from a Debian source package are overridden in packaging/lintian-overrides, each
# with its reason. Lintian warns when it runs as root (CI does): --allow-root.
lintian_flags=(--fail-on error,warning --tag-display-limit 0 --display-info)
[ "$(id -u)" -ne 0 ] || lintian_flags+=(--allow-root)
lintian "${lintian_flags[@]}" "$deb" || fail "lintian found errors or warnings (above)"
echo "lintian: no errors or warnings"

echo "== karvela-calc from the package"
"$usr/bin/karvela-calc" --version | head -n 1
answer="$("$usr/bin/karvela-calc" "$root/examples/simply_supported_beam.json")"
[[ "$answer" == '{"ok":true,'* ]] || fail "karvela-calc on the example case answered: $answer"
echo "example case calculated"

echo "== the Python module from the package, in an interpreter that reads no environment"
python_dir="$usr/lib/python3/dist-packages"
if compgen -G "$python_dir/karvela/_karvela.*.so" >/dev/null; then
    [ -s "$python_dir/karvela/__init__.pyi" ] && [ -e "$python_dir/karvela/py.typed" ] \
        || fail "the Python package lacks its type stub or py.typed"
    module_answer="$(/usr/bin/python3 -I -c '
import json, sys
sys.path.insert(0, sys.argv[1])
import karvela
assert karvela.__file__.startswith(sys.argv[1]), karvela.__file__
print(karvela.solve(json.load(open(sys.argv[2]))).to_json())' \
        "$python_dir" "$root/examples/simply_supported_beam.json")" \
        || fail "the packaged Python module does not import or calculate"
    [ "$module_answer" = "$answer" ] || fail "the Python module answered otherwise than karvela-calc"
    echo "karvela imported from /usr/lib/python3/dist-packages, the same answer as karvela-calc"
else
    echo "not in this package (built without Python's development files or pybind11)"
fi

echo "== karvela from the package, offscreen, as an unprivileged user with a new home"
"$usr/bin/karvela" --version | head -n 1
home="$scratch/home"
mkdir -p "$home"
before="$(cd "$unpacked" && find . -printf '%p %s %T@\n' | sort)"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$home"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
"${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    "$usr/bin/karvela" --quit-after-start 2>"$scratch/karvela.err" \
    || { cat "$scratch/karvela.err" >&2; fail "karvela --quit-after-start failed"; }
[ -s "$home/.config/karvela/Settings.dat" ] || fail "no settings in $home/.config/karvela"
[ "$(stat -c %U "$home/.config/karvela/Settings.dat")" = "$(stat -c %U "$home")" ] \
    || fail "the settings belong to someone else than the user"
log="$(find "$scratch" -name ErrorKarvela.log)"
[ -z "$log" ] || fail "an error log was written: $log"
after="$(cd "$unpacked" && find . -printf '%p %s %T@\n' | sort)"
[ "$before" = "$after" ] || fail "something was written into the unpacked installation"
echo "settings in ~/.config/karvela, no error log, nothing written into the installation"

echo "== a saved case: karvela-calc runs it, karvela --export-pdf reports it without a display"
answer="$("$usr/bin/karvela-calc" "$root/examples/propped_cantilever.karvela")"
[[ "$answer" == '{"ok":true,'* ]] || fail "karvela-calc on the example case file answered: $answer"
cp "$root/examples/propped_cantilever.karvela" "$home/case.karvela"
[ "$(id -u)" -ne 0 ] || chown nobody "$home/case.karvela"
"${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 \
    "$usr/bin/karvela" --export-pdf "$home/case.karvela" "$home/case.pdf" 2>"$scratch/export.err" \
    || { cat "$scratch/export.err" >&2; fail "karvela --export-pdf failed"; }
pdftotext "$home/case.pdf" - | grep -q "IPE 180 A" || fail "the exported report lacks the case's profile"
echo "example case file calculated and exported as PDF"
