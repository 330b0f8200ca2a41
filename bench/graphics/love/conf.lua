-- The window of the drawing benchmark's scene, whose size the scene's first line gives; no
-- modules the drawing does not need, and no wait for the display's refresh.
function love.conf(t)
  local scene = assert(io.open("scene.txt"))
  local width, height = scene:read("*n", "*n")
  scene:close()
  t.window.title = "LÖVE peer"
  t.window.width = width
  t.window.height = height
  t.window.vsync = 0
  t.modules.audio = false
  t.modules.sound = false
  t.modules.joystick = false
  t.modules.physics = false
end
