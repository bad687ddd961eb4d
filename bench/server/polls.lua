-- wrk load of the game's polls, each request a multipart form as the game sends it:
--   game    one match player's game_sync.php poll
--   lobby   the lobby_sync.php poll of a player in the lobby who does not search
--   nickname  a set_nickname.php of one player, a write each
--   mixed   each player's game poll, a guess and a lobby poll in turn: every kind of request
--           a balancer must treat with care (a guess is never sent twice) is in the load
-- The players come from `glimbo-bench-client prepare`.
--   wrk -t T -c C -d D -s polls.lua URL -- PLAYERS_FILE T game|lobby|nickname|mixed
local counter = 0
function setup(thread)
  thread:set("id", counter)
  counter = counter + 1
end

local boundary = "----glimbobench7MA4YWxkTrZu0gW"
local function part(name, value)
  return "--" .. boundary .. "\r\nContent-Disposition: form-data; name=\"" .. name .. "\"\r\n\r\n" .. value .. "\r\n"
end

function init(args)
  local threads = tonumber(args[2])
  local headers = {["Content-Type"] = "multipart/form-data; boundary=" .. boundary}
  requests = {}
  local line_no = 0
  for line in io.lines(args[1]) do
    local uid, gid = line:match("^(%S+) (%S+)$")
    if uid and line_no % threads == id then
      local lobby = part("lang", "English") .. part("uid", uid) .. part("room_id", "_") .. part("auto_match", "0") ..
                    part("is_searching", "0")
      local game = part("lang", "English") .. part("uid", uid) .. part("gid", gid)
      local function add(path, body)
        requests[#requests + 1] = wrk.format("POST", path, headers, body .. "--" .. boundary .. "--\r\n")
      end
      if args[3] == "nickname" then
        add("/pemble-app-v2/set_nickname.php", part("uid", uid) .. part("nickname", "Bench " .. line_no))
      elseif args[3] == "lobby" then
        add("/pemble-app-v2/lobby_sync.php", lobby)
      elseif args[3] == "mixed" then
        add("/pemble-app-v2/game_sync.php", game)
        add("/pemble-app-v2/submit_word.php", game .. part("word", "crane"))
        add("/pemble-app-v2/lobby_sync.php", lobby)
      else
        add("/pemble-app-v2/game_sync.php", game)
      end
    end
    line_no = line_no + 1
  end
  next_request = 0
end

function request()
  next_request = next_request % #requests + 1
  return requests[next_request]
end
