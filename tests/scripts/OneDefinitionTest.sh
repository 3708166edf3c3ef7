#!/usr/bin/env bash
# The one-definition check fails on a planted pair, naming both files, and passes what only looks like one. It fails too
# on two files of one folder that define one file-local name, which a unity batch of that folder would not compile.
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

# File-local names of one folder: overloads, aliases of one thing and names inside functions or classes pass.
local=$(mktemp -d)
trap 'rm -rf "$planted" "$local"' EXIT
mkdir -p "$local/live"
cat >"$local/live/ShopTest.cpp" <<'CODE'
namespace {
using Amount = long;
int held(int tid) { return tid; }
struct Fixture {
    static constexpr int POTION = 1;
};
}  // namespace
void shop() {
    constexpr int STONE = 2;
}
CODE
cat >"$local/live/TradeTest.cpp" <<'CODE'
namespace {
using Amount = long;
int held(const char* name) { return 0; }
struct Other {
    static constexpr int POTION = 3;
};
}  // namespace
void trade() {
    constexpr int STONE = 4;
}
CODE
"$check" "$local" >/dev/null 2>&1 || fail "overloads, one alias and names inside functions were taken for a clash"

cat >>"$local/live/TradeTest.cpp" <<'CODE'
namespace {
constexpr int VILLAGE = 101;
using Price = int;
int held(int other) { return other; }
}  // namespace
static bool isPassed(int dup) { return dup > 0; }
CODE
cat >>"$local/live/ShopTest.cpp" <<'CODE'
namespace {
constexpr int VILLAGE = 101;
using Price = long;
}  // namespace
static bool isPassed(int type) { return type != 0; }
CODE
if found=$("$check" "$local" 2>&1); then fail "a planted clash of file-local names passed"; fi
for clash in "(anonymous)::VILLAGE is file-local in two files of one folder: $local/live/ShopTest.cpp:12 and $local/live/TradeTest.cpp:12" \
             "(anonymous)::held(int) is file-local in two files of one folder: $local/live/ShopTest.cpp:3 and $local/live/TradeTest.cpp:14" \
             "(anonymous)::Price is file-local in two files of one folder: $local/live/TradeTest.cpp:13 and $local/live/ShopTest.cpp:13" \
             "isPassed(int) is file-local in two files of one folder: $local/live/ShopTest.cpp:15 and $local/live/TradeTest.cpp:16"; do
    grep -qxF "$clash" <<<"$found" || fail "missing \"$clash\" in: $found"
done
echo "The planted pair and the planted clash of file-local names were found."
