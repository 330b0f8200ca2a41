-- Runs the mode that conf.lua names, with the arguments after it.
local modes = {draw = true, startup = true, idle = true}
local mode = arg[2]
assert(modes[mode], "usage: love bench/love draw | startup DESCRIPTOR | idle RECORDER_LIBRARY")
local run = require(mode)

function love.run()
  return run(arg[3])
end
