-- wrk load of the game's polls, each request a multipart form as the game sends it:
--   game    one match player's game_sync.php poll
--   lobby   the lobby_sync.php poll of a player in the lobby who does not search
--   nickname  a set_nickname.php of one player, a write each
-- The players come from `glimbo-bench-client prepare`.
--   wrk -t T -c C -d D -s polls.lua URL -- PLAYERS_FILE T game|lobby|nickname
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
      local body, path
      if args[3] == "nickname" then
        body = part("uid", uid) .. part("nickname", "Bench " .. line_no)
        path = "/pemble-app-v2/set_nickname.php"
      elseif args[3] == "lobby" then
        body = part("lang", "English") .. part("uid", uid) .. part("room_id", "_") .. part("auto_match", "0") ..
               part("is_searching", "0")
        path = "/pemble-app-v2/lobby_sync.php"
      else
        body = part("lang", "English") .. part("uid", uid) .. part("gid", gid)
        path = "/pemble-app-v2/game_sync.php"
      end
      requests[#requests + 1] = wrk.format("POST", path, headers, body .. "--" .. boundary .. "--\r\n")
    end
    line_no = line_no + 1
  end
  next_request = 0
end

function request()
  next_request = next_request % #requests + 1
  return requests[next_request]
end
