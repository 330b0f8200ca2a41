-- The close benchmark's game: LÖVE's own loop in a window that draws nothing, until ESC.
return function(_, loveRun)
  function love.keypressed(key)
    if key == "escape" then
      love.event.quit()
    end
  end
  return loveRun()
end
