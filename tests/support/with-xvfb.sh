#!/usr/bin/env bash
# Runs a command against a private Xvfb server on a display Xvfb picks itself,
# so parallel tests never fight over a display number.
#   with-xvfb.sh [--wm openbox|xfwm4|kwin|mutter] [--wayland weston|kwin|sway|mutter] COMMAND...
#     --wm       a window manager manages the display before the command starts
#     --wayland  the command runs on Wayland: that compositor, windowed on this
#                display (which gives it a seat, and so a clipboard); the command
#                finds its name in CORVELLE_COMPOSITOR, under sway its control
#                socket in SWAYSOCK, and under kwin its session bus's address in
#                CORVELLE_COMPOSITOR_BUS and its output in CORVELLE_COMPOSITOR_LOG
#     --weston   the same as --wayland weston
# Each server is waited for on the event that says it is ready, never on time;
# the deadline (CORVELLE_WAIT_SECONDS, 120 by default) is for a server that will
# never come, and the failure names the wait and shows what it saw.
set -u
wm=
wayland=
while [ $# -gt 0 ]; do
  case $1 in
    --wm) wm=$2; shift 2 ;;
    --wayland) wayland=$2; shift 2 ;;
    --weston) wayland=weston; shift ;;
    *) break ;;
  esac
done
case $wm in '' | openbox | xfwm4 | kwin | mutter) ;; *) echo "unknown window manager: $wm" >&2; exit 2 ;; esac
case $wayland in '' | weston | kwin | sway | mutter) ;; *) echo "unknown compositor: $wayland" >&2; exit 2 ;; esac
deadline=${CORVELLE_WAIT_SECONDS:-120}

tmp=$(mktemp -d)
pids=()
names=()
watcher=
cleanup() {
  local i
  [ -n "$watcher" ] && stop_watch
  # The display last: its clients go first, each with whatever it started.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    # Killed outright, so that nothing they started writes into $tmp as it goes;
    # the display alone is asked, so that it takes its socket and lock with it.
    if ((i == 0)); then kill -- "-${pids[i]}"; else kill -KILL -- "-${pids[i]}"; fi 2>/dev/null
    wait "${pids[i]}" 2>/dev/null
  done
  rm -rf "$tmp"
}
trap cleanup EXIT

# Everything the waits listen to comes down one pipe: what the watchers see, and
# a line from each server that ends.
mkfifo "$tmp/events"
exec 9<>"$tmp/events"

# start NAME COMMAND...: runs COMMAND in a session of its own (so that stopping it
# stops whatever it started), its output in NAME.log; its end is an event.
start() {
  local name=$1
  shift
  setsid bash -c 'name=$1; shift; "$@" >"$name.log" 2>&1 </dev/null; s=$?; echo "${name##*/} ended with status $s" >&9' \
    bash "$tmp/$name" "$@" &
  pids+=($!)
  names+=("$name")
}

# watch NAME COMMAND...: a watcher, whose output lines are events ("NAME: line"),
# until stop_watch; a watcher that ends by itself (say, it could not reach the
# display) is an event too.
watch() {
  setsid bash -c '"${@:2}" 2>&1 </dev/null | sed -u "s/^/$1: /"; s=${PIPESTATUS[0]}; echo "$1 ended with status $s"' \
    bash "$@" >&9 &
  watcher=$!
}
# By its pid too: a wait that the events before it already satisfy may stop the
# watcher before it has made its session.
stop_watch() {
  kill -- "-$watcher" 2>/dev/null
  kill "$watcher" 2>/dev/null
  wait "$watcher" 2>/dev/null
  watcher=
}

fail() {
  local name
  echo "with-xvfb.sh: $1" >&2
  for name in "${names[@]}"; do
    [ -s "$tmp/$name.log" ] || continue
    echo "--- $name.log (last lines)" >&2
    tail -n 30 "$tmp/$name.log" >&2
  done
  exit 1
}

# await WHAT REGEX: takes the first event, earlier or yet to come, that matches
# REGEX (its first group in $found); the others stay for the waits after. Fails
# naming WHAT, with the last events seen, if a server ends first or the deadline
# passes.
seen=()
last_events() {
  local last=("${seen[@]}")
  printf '\n  %s' "${last[@]:$((${#last[@]} > 8 ? ${#last[@]} - 8 : 0))}"
}
await() {
  local what=$1 re=$2 i line left end=$((SECONDS + deadline))
  for i in "${!seen[@]}"; do
    if [[ ${seen[i]} =~ $re ]]; then
      found=${BASH_REMATCH[1]-}
      unset 'seen[i]'
      return 0
    fi
  done
  while :; do
    left=$((end - SECONDS))
    if ((left <= 0)) || ! read -r -t "$left" line <&9; then
      fail "waited ${deadline} s for $what; the last events:$(last_events)"
    fi
    if [[ $line =~ $re ]]; then
      found=${BASH_REMATCH[1]-}
      return 0
    fi
    seen+=("$line")
    if [[ $line =~ ^[a-z0-9_-]+\ ended\ with\ status ]]; then
      fail "$line while waiting for $what; the last events:$(last_events)"
    fi
  done
}

# Xvfb writes its display number down the pipe once it takes connections.
start xvfb Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset
await "Xvfb to take connections" '^([0-9]+)$'
export DISPLAY=":$found"
export QT_QPA_PLATFORM=xcb
# No session bus unless a test starts its own: otherwise every Qt program here would
# autolaunch one that outlives it.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:}

# A window manager's home, settings and session bus are its own.
in_session=(env HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_RUNTIME_DIR="$tmp/wm-runtime"
  DBUS_SESSION_BUS_ADDRESS= dbus-run-session --)
mkdir "$tmp/home" && mkdir -m 700 "$tmp/wm-runtime"

if [ -n "$wm" ]; then
  printf '#!/bin/sh\necho "$1 started" >%s\n' "$tmp/events" >"$tmp/started"
  chmod +x "$tmp/started"
  watch root xprop -spy -root
  case $wm in
    # openbox names its check window before it reads its settings, and whatever
    # it reads off the connection until then waits in a queue of its own that
    # only the next event drains: a window mapped then may never be framed. It
    # runs the startup command just before it starts serving.
    openbox) start wm env HOME="$tmp/home" openbox --sm-disable --startup "$tmp/started openbox" ;;
    xfwm4) start wm "${in_session[@]}" xfwm4 --compositor=off --sm-client-disable ;;
    kwin) start wm "${in_session[@]}" env QT_QPA_PLATFORM=xcb kwin_x11 --replace ;;
    mutter) start wm "${in_session[@]}" mutter --x11 --replace --sm-disable ;;
  esac
  # It has taken the display once its check window names itself...
  await "$wm to set _NET_SUPPORTING_WM_CHECK on the root" \
    '^root: _NET_SUPPORTING_WM_CHECK\(WINDOW\): window id # (0x[0-9a-f]+)'
  check=$found
  stop_watch
  watch check xprop -spy -id "$check" _NET_SUPPORTING_WM_CHECK
  await "$wm's check window $check to name itself" "^check: _NET_SUPPORTING_WM_CHECK\\(WINDOW\\): window id # $check\$"
  stop_watch
  [ "$wm" = openbox ] && await "openbox to run its startup command" '^openbox (started)$'
  # And a window of our own must come up framed and exposed first, as a test's
  # window will.
  watch probe xev -name with-xvfb-probe -geometry 8x8 -event structure -event expose
  await "$wm to frame a window (ReparentNotify)" '^probe: (ReparentNotify) event'
  await "$wm to show the framed window (Expose)" '^probe: (Expose) event'
  stop_watch
fi

if [ -n "$wayland" ]; then
  # A compositor keeps its socket in a runtime folder only its user may enter. It
  # starts a client of ours once it is up, which reports the outputs it sees.
  runtime=$tmp/runtime
  mkdir -m 700 "$runtime"
  cat >"$tmp/ready" <<EOF
#!/bin/sh
printf '%s' "\${DBUS_SESSION_BUS_ADDRESS:-}" >"$tmp/bus"
wayland-info 2>&1 | sed -n 's/^.*interface: .\(wl_output\).*/$wayland: \1/p' >"$tmp/events"
echo "$wayland: seen all" >"$tmp/events"
EOF
  chmod +x "$tmp/ready"
  case $wayland in
    weston)
      printf '[core]\nidle-time=0\n[autolaunch]\npath=%s\n' "$tmp/ready" >"$tmp/weston.ini"
      start compositor env XDG_RUNTIME_DIR="$runtime" weston --config="$tmp/weston.ini" --backend=x11-backend.so \
        --socket=wayland-0 --width=1024 --height=768
      ;;
    kwin)
      # kwin_wayland carries a capability a container may not grant; the loader
      # runs it without, and then kwin must be told its platform is its own.
      start compositor "${in_session[@]}" env XDG_RUNTIME_DIR="$runtime" KWIN_FORCE_OWN_QPA=1 QT_QPA_PLATFORM= \
        /lib64/ld-linux-x86-64.so.2 /usr/bin/kwin_wayland --x11-display "$DISPLAY" --socket wayland-0 \
        --width 1024 --height 768 --no-lockscreen --no-global-shortcuts --no-kactivities "$tmp/ready"
      ;;
    sway)
      # Without Xwayland, which would take a display of its own and leave its lock.
      printf 'xwayland disable\noutput * resolution 1024x768\nexec %s\n' "$tmp/ready" >"$tmp/sway.conf"
      # sway refuses to run as root: then it runs as nobody, in a runtime folder of
      # its own, and may reach only its settings and the pipe here.
      as=()
      if [ "$(id -u)" = 0 ]; then
        as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
        chown nobody:nogroup "$runtime" && chmod 711 "$tmp" && chmod 622 "$tmp/events"
      fi
      start compositor "${as[@]}" env HOME="$runtime" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY= \
        WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway -c "$tmp/sway.conf"
      ;;
    mutter)
      # GNOME's compositor, nested in a window on this display, without Xwayland.
      # It would end with a client it started, so ours is started here once the
      # compositor says it has opened its socket.
      start compositor "${in_session[@]}" env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY= \
        MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 mutter --nested --wayland --no-x11 --wayland-display=wayland-0
      watch log tail -n +1 -F "$tmp/compositor.log"
      await "mutter to open its Wayland socket" "^log: .*Using Wayland display name '(wayland-0)'"
      stop_watch
      WAYLAND_DISPLAY=$runtime/$found "$tmp/ready"
      ;;
  esac
  await "$wayland to start our client and show it a wl_output" "^$wayland: (wl_output|seen all)\$"
  [ "$found" = wl_output ] || fail "$wayland showed its first client no wl_output"
  socket=$(cd "$runtime" && ls wayland-* 2>/dev/null | grep -v lock | head -n1)
  [ -S "$runtime/$socket" ] || fail "$wayland started a client but left no socket in $runtime"
  export WAYLAND_DISPLAY=$runtime/$socket QT_QPA_PLATFORM=wayland CORVELLE_COMPOSITOR=$wayland
  # kwin_wayland is driven over its own session bus, which its first client
  # shares; what a script run in it prints goes to its output.
  if [ "$wayland" = kwin ]; then
    CORVELLE_COMPOSITOR_BUS=$(cat "$tmp/bus")
    [ -n "$CORVELLE_COMPOSITOR_BUS" ] || fail "kwin_wayland started a client with no session bus"
    export CORVELLE_COMPOSITOR_BUS CORVELLE_COMPOSITOR_LOG=$tmp/compositor.log
  fi
  if [ "$wayland" = sway ]; then
    SWAYSOCK=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n1)
    [ -S "$SWAYSOCK" ] || fail "sway started a client but left no control socket in $runtime"
    export SWAYSOCK
  fi
fi

# A failing command shows what the servers said while it ran: a window manager's
# complaints are often the only trace of what it did to a window.
"$@" 9>&-
status=$?
if [ "$status" -ne 0 ]; then
  for name in "${names[@]}"; do
    [ -s "$tmp/$name.log" ] || continue
    echo "--- $name.log (last lines)" >&2
    tail -n 30 "$tmp/$name.log" >&2
  done
fi
exit "$status"
