# Shared by the scripts: moves to the project's folder, installs packages, builds, and says what failed.
set -euo pipefail

callerFolder=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."
projectFolder=$PWD

# step "what is done" command...
step() {
    printf '\n==> %s\n' "$1"
    "${@:2}" || {
        printf '\nFailed: %s (see the messages above)\n' "$1" >&2
        exit 1
    }
}

missingPackages() {
    local package
    for package in $(sed 's/#.*//' scripts/packages.txt); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || echo "$package"
    done
}

installPackages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi
    local missing asRoot=()
    mapfile -t missing < <(missingPackages)
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || asRoot=(sudo)
    step "Updating the package lists" "${asRoot[@]}" apt-get update -qq
    step "Installing ${missing[*]}" "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build preset [target...]
# One build folder takes one build at a time: a second scripts/run started in another terminal waits for the first
# one's build instead of writing the same files beside it.
build() {
    local preset=$1
    shift
    installPackages
    mkdir -p "build/$preset"
    exec {buildLock}>"build/$preset/.build-lock"
    flock -n "$buildLock" || step "Waiting for the other $preset build to finish" flock "$buildLock"
    [[ -f build/$preset/build.ninja ]] || step "Configuring the $preset build" cmake --preset "$preset" --log-level=WARNING
    step "Building ($preset)" cmake --build --preset "$preset" --target "${@:-all}"
    flock -u "$buildLock"
    exec {buildLock}>&-
}
