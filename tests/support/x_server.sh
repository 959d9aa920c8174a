# shellcheck shell=bash
# Virtual X servers of a script's own: started with x_server_start, ended
# with x_servers_end (the script's exit trap should call it).

# The virtual X servers this script started.
x_servers=()
x_folder=
# The screen each server gets (width x height x depth).
x_server_screen=${x_server_screen:-1024x768x24}

# Starts a virtual X server and puts its display in the variable named by
# $1. The server picks a free display number itself, so scripts started at
# the same moment never race for one, and it admits only clients that hold
# its cookie (in XAUTHORITY, one file for all the servers of this script).
x_server_start() {
  local -n x_display=$1
  local n=${#x_servers[@]} cookie number i
  if [ -z "$x_folder" ]; then
    x_folder=$(mktemp -d /tmp/ovx-x-XXXXXX)
    : >"$x_folder/auth"
    # The display the script was given stays open to it.
    if [ -n "${DISPLAY:-}" ]; then
      xauth extract - "$DISPLAY" 2>/dev/null | xauth -q -f "$x_folder/auth" merge - 2>/dev/null || true
    fi
    export XAUTHORITY=$x_folder/auth
  fi
  cookie=$(mcookie)
  # The server takes every cookie its file holds, whatever display it names.
  xauth -q -f "$XAUTHORITY" add "ovx/unix:$n" . "$cookie"
  # Without -noreset the server resets whenever its last client leaves, and
  # refuses connections while it does: the next program to start, or a
  # test's next connection, would then find no display.
  Xvfb -displayfd 3 -auth "$XAUTHORITY" -screen 0 "$x_server_screen" -nolisten tcp -noreset \
    3>"$x_folder/display_$n" 2>"$x_folder/log_$n" &
  x_servers+=($!)
  for ((i = 0; i < 100; ++i)); do
    [ -s "$x_folder/display_$n" ] && break
    sleep 0.1
  done
  number=$(head -1 "$x_folder/display_$n" 2>/dev/null)
  [ -n "$number" ] || { sed 's/^/Xvfb: /' "$x_folder/log_$n" >&2; return 1; }
  xauth -q -f "$XAUTHORITY" add ":$number" . "$cookie"
  x_display=:$number
}

x_servers_end() {
  local server
  for server in "${x_servers[@]}"; do kill "$server" 2>/dev/null || true; done
  for server in "${x_servers[@]}"; do wait "$server" 2>/dev/null || true; done
  [ -n "$x_folder" ] && rm -rf "$x_folder"
  x_servers=() x_folder=
}
