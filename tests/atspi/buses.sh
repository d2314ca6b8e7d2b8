# Sourced: a private session bus and accessibility bus for a program driven over
# AT-SPI, and the means to end everything started here. The caller defines
# fail MESSAGE and the folder $work, and keeps the started ids in the array pids.

# descendants PID: every process below PID, deepest first.
descendants() {
  local child
  for child in $(pgrep -P "$1" 2>/dev/null || true); do
    descendants "$child"
    echo "$child"
  done
}

# ended SECONDS PID...: true once every PID has ended (a zombie has), woken by
# each one's end (a pidfd) rather than by a clock; false at the deadline.
ended() {
  python3 - "$@" <<'PY'
import os, select, sys, time
deadline = time.monotonic() + float(sys.argv[1])
poller = select.poll()
waiting = 0
for pid in sys.argv[2:]:
    try:
        poller.register(os.pidfd_open(int(pid)), select.POLLIN)
        waiting += 1
    except ProcessLookupError:
        pass
while waiting:
    left = deadline - time.monotonic()
    if left <= 0:
        sys.exit(1)
    for fd, _ in poller.poll(left * 1000):
        poller.unregister(fd)
        waiting -= 1
PY
}

# Ends each process in pids together with whatever it spawned (the accessibility
# bus's own daemon, services the buses activated), by id.
stop_started() {
  local pid below tree=()
  for pid in "${pids[@]}"; do
    mapfile -t below < <(descendants "$pid")
    tree+=("${below[@]}" "$pid")
  done
  if ((${#tree[@]})); then
    kill -TERM "${tree[@]}" 2>/dev/null
    ended 2 "${tree[@]}" || kill -KILL "${tree[@]}" 2>/dev/null
  fi
  wait 2>/dev/null
}

find_tool() {
  local dir
  for dir in /usr/libexec /usr/libexec/at-spi2-core /usr/lib/at-spi2-core /usr/lib/at-spi2; do
    [ -x "$dir/$1" ] && { echo "$dir/$1"; return 0; }
  done
  command -v "$1" || fail "$1 is not installed (package at-spi2-core)"
}

# wait_until SECONDS COMMAND...: true once COMMAND succeeds.
wait_until() {
  local seconds=$1 i
  shift
  for ((i = 0; i < seconds * 10; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Starts the buses with nothing of the caller's desktop leaking in: its own
# runtime folder (the instance lock lives there) and settings, under $work.
# Exports DBUS_SESSION_BUS_ADDRESS and sets python to one that imports pyatspi.
start_accessibility_buses() {
  unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER
  export XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
  export XDG_DATA_HOME=$work/data
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  # Keeps the launcher from activating dconf for its one setting.
  export GSETTINGS_BACKEND=memory

  local launcher registryd busPid a11yAddress candidate
  launcher=$(find_tool at-spi-bus-launcher)
  command -v dbus-daemon >/dev/null || fail "dbus-daemon is not installed (package dbus)"
  command -v dbus-send >/dev/null || fail "dbus-send is not installed (package dbus)"
  command -v gdbus >/dev/null || fail "gdbus is not installed (package libglib2.0-bin)"

  # The session bus: forks itself away, so its pid is taken from what it prints.
  timeout 20 dbus-daemon --session --fork --nopidfile \
    --print-address=3 --print-pid=4 3>"$work/bus.address" 4>"$work/bus.pid" \
    >"$work/session-bus.log" 2>&1 || fail "the session bus did not start"
  busPid=$(head -n1 "$work/bus.pid")
  [ -n "$busPid" ] || fail "the session bus printed no pid"
  pids+=("$busPid")
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus.address")
  [ -n "$DBUS_SESSION_BUS_ADDRESS" ] || fail "the session bus printed no address"
  export DBUS_SESSION_BUS_ADDRESS

  "$launcher" --launch-immediately >"$work/bus-launcher.log" 2>&1 &
  pids+=("$!")

  # gdbus waits for the name's owner to change, as the bus announces it.
  gdbus wait --session --timeout 20 org.a11y.Bus >/dev/null 2>&1 ||
    fail "the accessibility bus launcher took no name on the session bus within 20 s"
  a11yAddress=$(timeout 20 dbus-send --session --print-reply=literal --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
  [[ $a11yAddress == unix:* ]] || fail "the accessibility bus has no address: '$a11yAddress'"

  # The registry is what lists applications on the desktop; started here rather
  # than left to activation so that a missing one is named in the failure.
  registryd=$(find_tool at-spi2-registryd)
  AT_SPI_BUS_ADDRESS=$a11yAddress "$registryd" >"$work/registryd.log" 2>&1 &
  pids+=("$!")
  gdbus wait --address "$a11yAddress" --timeout 20 org.a11y.atspi.Registry >/dev/null 2>&1 ||
    fail "the registry did not come up on the accessibility bus within 20 s"

  # pyatspi comes with the system's Python, which need not be the first python3.
  # Probed only once the buses are up: an import without a session bus would have
  # libdbus start one of its own on the display.
  python=
  for candidate in python3 /usr/bin/python3; do
    if command -v "$candidate" >/dev/null &&
      timeout 30 "$candidate" -c 'import pyatspi' >/dev/null 2>&1; then
      python=$candidate
      break
    fi
  done
  [ -n "$python" ] || fail "no python3 can import pyatspi (package python3-pyatspi)"
}
