-- LÖVE 11 as the benchmarks' peer: `love bench/love MODE [ARGUMENT]`, where MODE is "draw" (the
-- drawing benchmark's sprites, draw.lua), "startup" (a game's start-up, startup.lua) or "idle"
-- (frames that draw nothing, idle.lua). The start-up is LÖVE's own but for the window's size;
-- the others need no audio and no wait for the display's refresh.
local mode = arg[2]
if mode == "startup" then
  require("marks")()  -- the first moment LÖVE's Lua runs the game's own code
end

function love.conf(t)
  t.window.title = "LÖVE peer"
  t.window.width = 640
  t.window.height = 480
  if mode ~= "startup" then
    t.window.vsync = 0
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
  end
  if mode == "draw" then
    local scene = assert(io.open("scene.txt"))
    t.window.width, t.window.height = scene:read("*n", "*n")
    scene:close()
  end
end
