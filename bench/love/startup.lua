-- The start-up benchmark's game: the window (open before main.lua runs), the image loaded,
-- one frame showing it, and the window closed; LÖVE closes its audio after, at its end.
local mark = require("marks")
local loadImage = require("outside")

return function()
  mark()
  local image = loadImage("startup.png")
  mark()
  love.graphics.clear()
  love.graphics.draw(image)
  love.graphics.present()
  mark()
  return function()
    love.window.close()
    mark()
    return 0
  end
end
