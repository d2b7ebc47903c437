# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the scripts that regenerate the committed pictures and sounds; they source it. A script installs
# what it lacks (ensure_tools), makes everything in the scratch folder "$tmp" (make_scratch) and only then
# puts the results in place (move_results), so a failure on the way leaves the committed files as they were.

# ImageMagick by its full path: another "convert" may come first on PATH.
# shellcheck disable=SC2034 # used by the scripts that source this
convert=/usr/bin/convert

# ensure_tools TOOL=PACKAGE...: installs, with apt-get, the Debian PACKAGE of each TOOL that is missing. A TOOL
# is a command on PATH, an absolute path that must be executable, or a pkg-config module written NAME.pc.
ensure_tools() {
    local entry tool missing=()
    for entry in "$@"; do
        tool=${entry%=*}
        case $tool in
            /*) [ -x "$tool" ] ;;
            *.pc) pkg-config --exists "${tool%.pc}" 2>/dev/null ;;
            *) command -v "$tool" >/dev/null ;;
        esac || missing+=("${entry##*=}")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    local sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# make_scratch: makes the scratch folder "$tmp"; it goes when the script ends, and with it whatever
# move_results had copied but not yet put in place.
make_scratch() {
    tmp=$(mktemp -d)
    staged=()
    trap 'rm -rf "$tmp" "${staged[@]}"' EXIT
}

# move_results FROM TO PATH...: puts each PATH below FROM, a file or a folder, at the same PATH below TO, in
# place of what is there. All are first copied beside their places and only then renamed into them, so that
# a failure while copying (a full disk, say) leaves everything below TO as it was.
move_results() {
    local from=$1 to=$2
    shift 2
    local paths=("$@") parts=() path part target i
    for path in "${paths[@]}"; do
        mkdir -p "$(dirname "$to/$path")"
        part=$(mktemp -d "$(dirname "$to/$path")/.$(basename "$path").XXXXXX")
        staged+=("$part")
        parts+=("$part")
        cp -R "$from/$path" "$part/new"
    done
    for i in "${!paths[@]}"; do
        part=${parts[i]}
        target=$to/${paths[i]}
        if [ -d "$target" ]; then
            # A folder cannot be renamed over a full one: the old one goes aside, and back if the new one fails.
            mv -T "$target" "$part/old"
            mv -T "$part/new" "$target" || { mv -T "$part/old" "$target"; return 1; }
        else
            mv -T "$part/new" "$target"
        fi
        rm -rf "$part"
    done
}

# Sounds: plain 16-bit PCM, mono, 22050 Hz. -R and -D keep the output the same on every run.
# tone NAME SYNTH-ARGS...: one synthesised voice, "$tmp/work/NAME.wav".
tone() {
    local name=$1
    shift
    sox -R -D -n -r 22050 -c 1 -b 16 "$tmp/work/$name.wav" synth "$@"
}

# mix OUT PEAK-DB NAMES...: mixes the voices made by tone into OUT, normalised to the peak.
mix() {
    local out=$1 peak=$2
    shift 2
    local voices=() name
    for name in "$@"; do voices+=("$tmp/work/$name.wav"); done
    sox -R -D -m "${voices[@]}" "$out" gain -n "$peak"
}
