# What the screen sheets share, sourced by them: ImageMagick's montage, game services of
# their own on free ports, and drawing one screen headless. Needs $root (the source tree).
game=$root/build/release/client/glimbo
service=$root/build/release/server/glimbo-service
[[ -x $game && -x $service ]] || { echo "$(basename "$0"): build first with tools/setup release" >&2; exit 2; }
if ! command -v montage > /dev/null; then
  sudo=""; [[ $(id -u) -ne 0 ]] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends imagemagick > /dev/null
fi

work=$(mktemp -d)
service_pids=()
cleanup() { ((${#service_pids[@]})) && kill "${service_pids[@]}" 2> /dev/null; rm -rf "$work"; }
trap cleanup EXIT

# Starts a service of our own on a free port with the extra settings; sets url to its game address.
# The sheets play every side of every screen from this one address, one game after another, far
# past the rate a single player's address is allowed: the service here has no per-address rate.
start_service() {
  local name=$1 port
  shift
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  "$service" --port "$port" --data-dir "$work/$name" --game-rate 0 "$@" > "$work/$name.log" 2>&1 &
  service_pids+=($!)
  for _ in $(seq 50); do curl -fs "http://127.0.0.1:$port/healthz" > /dev/null && break; sleep 0.1; done
  url=http://127.0.0.1:$port/pemble-app-v2/
}

# The daily screens need the game service: url is GLIMBO_SERVICE_URL or a service of our own,
# draw_url the one the drawn match plays on (a service of short matches keeps it to seconds).
url=${GLIMBO_SERVICE_URL:-}
draw_url=$url
if [[ -z $url ]]; then
  start_service short-matches --match-seconds 15
  draw_url=$url
  start_service service
fi

# draw GAME NAME FILE: draws the screen NAME ("stats@German:night") with the game program GAME
# into FILE, on a fresh data folder; a screen that fails stops the script with its log.
# NAME may chain screens, "daily-lost>menu": each is a later start of the game on the same
# data folder, and the last one is drawn.
draw() {
  local program=$1 file=$3 data screen
  data=$(mktemp -d "$work/data-XXXXXX")
  IFS='>' read -r -a chain <<< "$2"
  for screen in "${chain[@]}"; do
    local screen_url=$url
    [[ $screen == match-draw* ]] && screen_url=$draw_url
    if ! "$program" --data-dir "$data" --service-url "$screen_url" --scale 1 \
           --screenshot "$file" --screen "$screen" > "$data.log" 2>&1; then
      echo "$(basename "$0"): $screen failed (see below)" >&2
      cat "$data.log" >&2
      exit 1
    fi
  done
}
