-- LÖVE 11 as the benchmarks' peer: `love bench/love MODE [ARGUMENT]`, where MODE is "draw" (the
-- drawing benchmark's sprites, draw.lua), "startup" (a game's start-up, startup.lua), "idle"
-- (frames that draw nothing, idle.lua) or "close" (a window that ESC closes, close.lua). The
-- start-up and the close are LÖVE's own but for the window; the others need no audio and no
-- wait for the display's refresh.
local mode = arg[2]
if mode == "startup" then
  require("marks")()  -- the first moment LÖVE's Lua runs the game's own code
end

function love.conf(t)
  t.window.title = "LÖVE peer"
  t.window.width = 640
  t.window.height = 480
  if mode == "close" then
    t.window.title = "tamo close"  -- the caption the close benchmark looks for
    t.window.width, t.window.height = 320, 240
  elseif mode ~= "startup" then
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
