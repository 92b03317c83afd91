# Sourced by the bench scripts: start_xvfb NAME WORK starts an Xvfb server of
# its own on a free display (1920 x 1080, 24 bits), waits until it is ready
# and sets `xvfb` to its process and `display` to its name. The caller stops
# it. Exits with a message when the server does not come up.
start_xvfb() {
  local name=$1 work=$2
  command -v Xvfb >/dev/null || { echo "$name: Xvfb is needed" >&2; exit 2; }
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  [ -s "$work/display" ] || { echo "$name: Xvfb did not start ($(cat "$work/xvfb.log"))" >&2; exit 1; }
  display=":$(cat "$work/display")"
}
