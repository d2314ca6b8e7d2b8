#!/usr/bin/env bash
# Runs a command against a private Xvfb server on a display Xvfb picks itself,
# so parallel tests never fight over a display number.
#   with-xvfb.sh [--wm openbox|xfwm4] [--weston] COMMAND...
#     --wm      a window manager manages the display before the command starts
#     --weston  the command runs on Wayland: weston with its X11 back-end on this
#               display (which gives it a seat, and so a clipboard)
set -u
wm=
weston=0
while [ $# -gt 0 ]; do
  case $1 in
    --wm) wm=$2; shift 2 ;;
    --weston) weston=1; shift ;;
    *) break ;;
  esac
done

tmp=$(mktemp -d)
pids=()
cleanup() {
  local i
  # The display last: its clients go first, each with whatever it started.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill -- "-${pids[i]}" 2>/dev/null || kill "${pids[i]}" 2>/dev/null
    wait "${pids[i]}" 2>/dev/null
  done
  rm -rf "$tmp"
}
trap cleanup EXIT

# wait_for SECONDS COMMAND...: true once COMMAND succeeds.
wait_for() {
  local i
  for ((i = 0; i < $1 * 20; i++)); do
    "${@:2}" && return 0
    sleep 0.05
  done
  return 1
}

exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
if ! wait_for 5 test -s "$tmp/display"; then
  echo "Xvfb did not start:" >&2; cat "$tmp/xvfb.log" >&2; exit 1
fi
export DISPLAY=":$(head -n1 "$tmp/display")"
export QT_QPA_PLATFORM=xcb
# No session bus unless a test starts its own: otherwise every Qt program here would
# autolaunch one that outlives it.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:}

# A window manager manages the display once its check window names itself.
managed() {
  local check
  check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*') || return 1
  xprop -id "$check" -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "$check"
}

case $wm in
  '') ;;
  openbox) HOME=$tmp setsid openbox --sm-disable >"$tmp/wm.log" 2>&1 & pids+=($!) ;;
  # xfwm4 reads its settings over a session bus of its own.
  xfwm4) HOME=$tmp setsid dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >"$tmp/wm.log" 2>&1 & pids+=($!) ;;
  *) echo "unknown window manager: $wm" >&2; exit 2 ;;
esac
if [ -n "$wm" ] && ! wait_for 10 managed; then
  echo "$wm did not take the display:" >&2; cat "$tmp/wm.log" >&2; exit 1
fi

if [ "$weston" = 1 ]; then
  # Weston keeps its socket in a runtime folder only its user may enter.
  mkdir -m 700 "$tmp/runtime"
  XDG_RUNTIME_DIR=$tmp/runtime setsid weston --backend=x11-backend.so --socket=wayland-0 --width=1024 --height=768 \
    --idle-time=0 --log="$tmp/weston.log" >/dev/null 2>&1 &
  pids+=($!)
  if ! wait_for 10 test -S "$tmp/runtime/wayland-0"; then
    echo "weston did not start:" >&2; cat "$tmp/weston.log" >&2; exit 1
  fi
  export WAYLAND_DISPLAY=$tmp/runtime/wayland-0 QT_QPA_PLATFORM=wayland
fi

"$@"
