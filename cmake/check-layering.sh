#!/usr/bin/env bash
# Fails when an include points up: zelgame may use core, core may use platform, and never the reverse.
cd "$1" || exit 1
status=0

forbid() {
    if grep -rsnE --include='*.h' --include='*.cpp' "^#include [\"<](\.\./|(src/)?($2)/)" "$1" | grep .; then
        echo "error: src/$1 must not include the files above" >&2
        status=1
    fi
}

forbid platform/base 'zelgame|core|platform/(engine|ui|net|spatial)'
forbid platform/engine 'zelgame|core|platform/(ui|net)'
forbid platform/ui 'zelgame|core'
forbid platform/net 'zelgame|core|platform/(engine|ui)'
forbid platform/spatial 'zelgame|core|platform/(ui|net)'
forbid core 'zelgame'
exit $status
