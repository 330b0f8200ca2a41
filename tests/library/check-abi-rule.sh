#!/usr/bin/env bash
# check-abi-rule.sh SOURCE_DIR BASELINE SONAME BUILD_TYPE CXX_COMPILER
# abi_test's rule at work: the library is built from a copy of the sources, first as it is,
# then once for each edit of its headers below, and check-abi.sh must pass the compatible
# edits (naming what they add) and fail the others.
set -euo pipefail
source=$1
baseline=$2
soname=$3
build_type=$4
compiler=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy="$work/source"
build="$work/build"
check="$source/tests/library/check-abi.sh"

mkdir -p "$copy/docs"
mkdir -p "$copy/tools"
cp -r "$source"/{CMakeLists.txt,LICENSE,Tamo,cmake,data,bin} "$copy/"
cp -r "$source"/tools/{images,web-sources.sh} "$copy/tools/"
cp "$source/docs/Doxyfile.in" "$copy/docs/"
cmake -S "$copy" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DCMAKE_CXX_COMPILER="$compiler" \
  -DTAMO_BUILD_TESTS=OFF -DTAMO_BUILD_BENCH=OFF -DTAMO_BUILD_DEMO=OFF -DTAMO_BUILD_EXAMPLES=OFF >/dev/null

failures=0
# Builds the copy as edited and runs the check; its report is kept in $work/report.
check_copy() {
  cmake --build "$build" --target tamo >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
  "$check" "$baseline" "$build/$soname" "$copy/Tamo" "$build/generated/include/Tamo" \
    >"$work/report" 2>&1
}

# The sources as they are: the baseline holds no trace of the tree it was recorded in.
check_copy || { cat "$work/report"; echo "the unedited sources do not pass"; exit 1; }

# expect_edit VERDICT FILE SED_EXPRESSION WHAT [LISTED]
# VERDICT is pass or fail; a passing edit's report must name LISTED.
expect_edit() {
  local verdict=$1 file=$2 expression=$3 what=$4 listed=${5:-}
  cp "$copy/$file" "$work/original"
  sed -i "$expression" "$copy/$file"
  if cmp -s "$copy/$file" "$work/original"; then
    echo "the edit '$what' no longer applies to $file"
    exit 1
  fi
  local outcome=pass
  if ! check_copy; then
    # A failure for its reason, not for abidiff's own error.
    outcome=error
    grep -q 'is not compatible with' "$work/report" && outcome=fail
  fi
  if [ "$outcome" != "$verdict" ] || { [ -n "$listed" ] && ! grep -q -F "$listed" "$work/report"; }; then
    cat "$work/report"
    echo "FAILED: $what: expected $verdict${listed:+ naming $listed}, got $outcome"
    failures=$((failures + 1))
  else
    echo "ok: $what ($verdict)"
  fi
  cp "$work/original" "$copy/$file"
}

expect_edit pass Tamo/GraphicMgr.h 's/^    virtual int getScreenHeight() = 0;$/&\n    virtual int getAppendedOperation() { return 0; }/' \
  "an operation appended to GraphicMgr" "Tamo::GraphicMgr::getAppendedOperation()"
expect_edit pass Tamo/InputMgr.h 's/^    virtual void setVirtualButton(.*) = 0;$/&\n    virtual bool isAppendedOperation() { return false; }/' \
  "an operation appended to InputMgr" "Tamo::InputMgr::isAppendedOperation()"
expect_edit pass Tamo/Version.cpp 's/^namespace Tamo {$/&\nTAMO_API int getAddedFunction();\nint getAddedFunction() { return 1; }/' \
  "a new exported function" "Tamo::getAddedFunction()"
expect_edit fail Tamo/GraphicMgr.h 's/^    virtual int getScreenWidth() = 0;$/    virtual int getInsertedOperation() { return 0; }\n&/' \
  "an operation inserted before GraphicMgr's last"
expect_edit fail Tamo/Task.h 's/^    virtual void render();$/&\n    virtual void appendedOperation() {}/' \
  "an operation appended to Task, whose table games extend"
expect_edit fail Tamo/Task.h 's/^    std::unique_ptr<TaskImpl> pImpl_;$/&\n    int appendedMember_ = 0;/' \
  "a data member added to Task, which games derive from"
expect_edit fail Tamo/Version.cpp 's/^const char\* getVersion() {/const char* getRenamedVersion() {/' \
  "an exported function removed"
[ "$failures" -eq 0 ] || exit 1
