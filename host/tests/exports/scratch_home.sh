# Sourced by the download window tests: runs the calling script again under a virtual display with
# a scratch home whose Downloads folder starts empty (removed afterwards), passing it the folder.
# Usage: run_in_scratch_home <calling script> <out folder> <args...>; the second run gets
# --window <args...> <home> <out>.
run_in_scratch_home() {
  local script=$1 out=$2 scratch
  shift 2
  scratch=$(mktemp -d "$out/downloads_home.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
  mkdir -p "$scratch/Downloads" "$scratch/.config"
  echo 'XDG_DOWNLOAD_DIR="$HOME/Downloads"' >"$scratch/.config/user-dirs.dirs"
  HOME=$scratch XDG_DATA_HOME=$scratch/.local/share XDG_CACHE_HOME=$scratch/.cache XDG_CONFIG_HOME=$scratch/.config \
    xvfb-run -a -s "-screen 0 1600x1200x24" bash "$script" --window "$@" "$scratch" "$out"
}
