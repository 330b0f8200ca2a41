-- Runs the mode that conf.lua names, with the arguments after it.
local modes = {draw = true, startup = true, idle = true, close = true}
local mode = arg[2]
assert(modes[mode], "usage: love bench/love draw | startup DESCRIPTOR | idle RECORDER_LIBRARY | close")
local run = require(mode)
local loveRun = love.run  -- LÖVE's own loop, which the close mode keeps

function love.run()
  return run(arg[3], loveRun)
end
