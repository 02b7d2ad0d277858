# Sourced by the download window tests: runs the calling script again under a virtual display with
# a scratch home whose Downloads folder starts empty (removed afterwards), passing it the folder.
# Usage: run_in_scratch_home <calling script> <out folder> <args...>; the second run gets
# --window <args...> <home> <out>.
run_in_scratch_home() {
  local script=$1 out=$2
  shift 2
  # Global, so the exit trap still finds it after the function has returned.
  scratch_home=$(mktemp -d "$out/downloads_home.XXXXXX")
  trap 'rm -rf "$scratch_home"' EXIT
  mkdir -p "$scratch_home/Downloads" "$scratch_home/.config"
  echo 'XDG_DOWNLOAD_DIR="$HOME/Downloads"' >"$scratch_home/.config/user-dirs.dirs"
  HOME=$scratch_home XDG_DATA_HOME=$scratch_home/.local/share XDG_CACHE_HOME=$scratch_home/.cache \
    XDG_CONFIG_HOME=$scratch_home/.config \
    xvfb-run -a -s "-screen 0 1600x1200x24" bash "$script" --window "$@" "$scratch_home" "$out"
}
