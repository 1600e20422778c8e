# What ./run and ./test share: packages, builds, Wine and a display.
# Progress goes to standard error, so that standard output holds only a command's result.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
wine_tree=$build/wine

packages=(
    g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix cmake ninja-build
    libboost-dev nlohmann-json3-dev googletest fp-utils
    wine wine64 wine32:i386 qemu-user fonts-wine fonts-liberation xvfb
)

say() { printf '%s\n' "$*" >&2; }

# Runs a command and shows its output only when it fails.
quietly() {
    local log status=0
    log=$(mktemp)
    "$@" >"$log" 2>&1 || status=$?
    ((status == 0)) || cat "$log" >&2
    rm -f "$log"
    return "$status"
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_packages() {
    local package missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    say "Installing ${missing[*]}"
    quietly as_root dpkg --add-architecture i386
    quietly as_root apt-get update
    quietly as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build_flavour win32|win64|bench TARGET...
build_flavour() {
    local flavour=$1 arch=x86_64 checked=OFF
    shift
    [[ $flavour != win32 ]] || arch=i686
    [[ $flavour != win64 ]] || checked=ON
    if [[ ! -f $build/$flavour/build.ninja ]]; then
        say "Building $flavour"
        quietly cmake -S "$root" -B "$build/$flavour" -G Ninja --toolchain "$root/tools/mingw.cmake" \
            -DMINGW_ARCH=$arch -DCORVANE_CHECKED=$checked
    fi
    quietly flock "$build/$flavour" cmake --build "$build/$flavour" --target "$@"
}

# Starts an X server without a screen, and points DISPLAY at it. It ends with this shell.
start_display() {
    local number_file number
    number_file=$(mktemp -u)
    mkfifo "$number_file"
    setpriv --pdeathsig TERM Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset \
        3>"$number_file" >/dev/null 2>&1 &
    read -r number <"$number_file" || { say "Xvfb did not start"; return 1; }
    rm -f "$number_file"
    export DISPLAY=:$number
    trap end_wine_desktops EXIT
}

# Wine's desktop process outlives its programs by a second, and would complain when its display went away.
end_wine_desktops() {
    local process
    for process in $(grep -lzsx "DISPLAY=$DISPLAY" /proc/[0-9]*/environ); do
        process=${process%/environ}
        if grep -qzs 'explorer\.exe' "$process/cmdline"; then kill -KILL "${process#/proc/}" 2>/dev/null || true; fi
    done
}

# A kernel that does not execute 32-bit programs gets a private Wine tree, whose 32-bit loader starts under the emulator.
make_emulated_tree() {
    local loaders=$wine_tree/lib/wine
    mkdir -p "$loaders"
    cp -u /usr/lib/wine/wine /usr/lib/wine/wine64 "$loaders" # copies: a loader looks for its parts beside itself
    ln -sfn /usr/lib/wine/wineserver64 "$loaders/wineserver"
    ln -sfn /usr/lib/i386-linux-gnu "$wine_tree/lib/i386-linux-gnu"
    ln -sfn /usr/lib/x86_64-linux-gnu "$wine_tree/lib/x86_64-linux-gnu"
    ln -sfn /usr/share "$wine_tree/share"
    if [[ ! -x $loaders/wine-preloader ]]; then
        printf '#!/bin/sh\nexec qemu-i386 -R 0x81000000 "$@"\n' >"$loaders/wine-preloader"
        chmod +x "$loaders/wine-preloader"
    fi
}

make_prefix() (
    say "Preparing Wine"
    start_display
    quietly "$wine" wineboot -i
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # Wine draws its own title bars, so that windows can be moved and resized where no window manager runs.
    for setting in Managed Decorated; do
        quietly "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v $setting /d N /f
    done
    "$wineserver" -w
    touch "$WINEPREFIX/.ready"
)

# Sets $wine, the loader that starts programs of both widths, and $wineserver.
prepare_wine() {
    export WINEPREFIX=$wine_tree/prefix WINEDEBUG=${WINEDEBUG:--all} LANG=C.UTF-8 LC_ALL=C.UTF-8
    export WINEDLLOVERRIDES="mscoree,mshtml,winedbg.exe,winemenubuilder.exe="
    ulimit -c 0
    mkdir -p "$wine_tree"
    wine=/usr/lib/wine/wine64
    wineserver=/usr/lib/wine/wineserver64
    if ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
        make_emulated_tree
        wine=$wine_tree/lib/wine/wine64
    fi
    [[ -f $WINEPREFIX/.ready ]] || make_prefix
}

# Sets $high_dpi_prefix to a copy of the prefix whose screen has 144 dots per inch, for a tour of the pages.
prepare_high_dpi() {
    high_dpi_prefix=$wine_tree/prefix-144
    [[ ! -f $high_dpi_prefix/.dpi-144 ]] || return 0
    rm -rf "$high_dpi_prefix"
    cp -a "$WINEPREFIX" "$high_dpi_prefix"
    (
        export WINEPREFIX=$high_dpi_prefix
        quietly "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f
        "$wineserver" -w
    )
    touch "$high_dpi_prefix/.dpi-144"
}

# On a desktop the console's windows are left to its window manager.
follow_window_manager() {
    local managed=N state=$WINEPREFIX/.console-managed setting
    [[ -z ${XDG_CURRENT_DESKTOP:-} ]] || managed=Y
    [[ $managed != "$(cat "$state" 2>/dev/null || echo N)" ]] || return 0
    for setting in Managed Decorated; do
        quietly "$wine" reg add 'HKCU\Software\Wine\AppDefaults\console.exe\X11 Driver' /v $setting /d $managed /f
    done
    echo $managed >"$state"
}
