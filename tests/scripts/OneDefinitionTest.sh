#!/usr/bin/env bash
# The one-definition check fails on a planted pair, naming both files, and passes what only looks like one.
set -euo pipefail
check="$(dirname "$0")/../../scripts/one-definition"
planted=$(mktemp -d)
trap 'rm -rf "$planted"' EXIT
mkdir -p "$planted/shop" "$planted/bag"

cat >"$planted/shop/ShopRow.cpp" <<'CODE'
namespace shop {
struct Row {
    int price = 0;
};
int twice(int value, int times = 2) { return value * times; }
}  // namespace shop
namespace {
struct Local {};
}  // namespace
static int hidden(int value) { return value; }
template <class T>
struct Tag {};
template <>
struct Tag<int> {};
CODE
cat >"$planted/bag/BagRow.cpp" <<'CODE'
namespace shop {
int twice(double value) { return static_cast<int>(value); }
}  // namespace shop
namespace {
struct Local {};
}  // namespace
static int hidden(int value) { return value; }
template <>
struct Tag<double> {};
CODE

fail() {
    echo "$1" >&2
    exit 1
}

"$check" "$planted" >/dev/null 2>&1 || fail "overloads, file-local names and specialisations were taken for a pair"

cat >>"$planted/bag/BagRow.cpp" <<'CODE'
namespace shop {
class Row {
    double price = 0;
};
int twice(int other, int) { return other * 2; }
}  // namespace shop
CODE
if found=$("$check" "$planted" 2>&1); then fail "a planted pair passed"; fi
for clash in "shop::Row is defined twice: $planted/bag/BagRow.cpp:11 and $planted/shop/ShopRow.cpp:2" \
             "shop::twice(int,int) is defined twice: $planted/bag/BagRow.cpp:14 and $planted/shop/ShopRow.cpp:5"; do
    grep -qxF "$clash" <<<"$found" || fail "missing \"$clash\" in: $found"
done
echo "The planted pair was found."
