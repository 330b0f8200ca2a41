-- The drawing benchmark's sprites drawn as LÖVE's games draw many, timed as the benchmark
-- times its own ways: the frame cleared and the GL finished, then from the first draw to LÖVE's
-- flush of its batch and glFinish (through LuaJIT's FFI: LÖVE has no call that waits for the
-- GL). The cases take turns batch after batch, after one batch each to warm up, and the medians
-- are printed on one line: "figures", then the milliseconds of the auto-batched draws and of
-- the SpriteBatch, each by sheet and then by sprite count.
local ffi = require("ffi")
ffi.cdef("void glFinish(void);")
local gl = ffi.load("libGL.so.1")
local loadSheet = require("outside")

local function readScene()
  local scene = assert(io.open("scene.txt"))
  local _, _, spriteSize, batches = scene:read("*n", "*n", "*n", "*n")
  scene:read("*l")  -- the end of the first line
  local sheets = {scene:read("*l"):match("(%S+) (%S+)")}
  local counts = {}
  for _ = 1, 2 do
    local sprites = {}
    for i = 1, scene:read("*n") do
      local x, y, u, v = scene:read("*n", "*n", "*n", "*n")
      sprites[i] = {x = x, y = y, u = u, v = v}
    end
    counts[#counts + 1] = sprites
  end
  scene:close()
  return spriteSize, batches, sheets, counts
end

local function batchMs(draw)
  love.graphics.clear()
  love.graphics.flushBatch()
  gl.glFinish()
  local start = love.timer.getTime()
  draw()
  love.graphics.flushBatch()
  gl.glFinish()
  return (love.timer.getTime() - start) * 1000
end

local function median(values)
  table.sort(values)
  return values[math.floor(#values / 2) + 1]
end

-- Every case's way of drawing, in the order of the printed figures.
local function makeWays(spriteSize, sheets, counts)
  local ways = {}
  local function addCases(makeDraw)
    for _, sheet in ipairs(sheets) do
      for _, sprites in ipairs(counts) do
        ways[#ways + 1] = makeDraw(sheet, sprites)
      end
    end
  end
  local function quadsOf(sheet, sprites)
    local quads = {}
    for i, s in ipairs(sprites) do
      quads[i] = love.graphics.newQuad(s.u, s.v, spriteSize, spriteSize, sheet:getDimensions())
    end
    return quads
  end
  addCases(function(sheet, sprites)
    local quads = quadsOf(sheet, sprites)
    return function()
      for i, s in ipairs(sprites) do
        love.graphics.draw(sheet, quads[i], s.x, s.y)
      end
    end
  end)
  addCases(function(sheet, sprites)
    local batch = love.graphics.newSpriteBatch(sheet, #sprites, "static")
    for i, quad in ipairs(quadsOf(sheet, sprites)) do
      batch:add(quad, sprites[i].x, sprites[i].y)
    end
    return function() love.graphics.draw(batch) end
  end)
  return ways
end

local function measure()
  love.graphics.setDefaultFilter("nearest", "nearest")  -- the sampling of the other drawers
  local spriteSize, batches, sheetNames, counts = readScene()
  local sheets = {loadSheet(sheetNames[1]), loadSheet(sheetNames[2])}
  local ways = makeWays(spriteSize, sheets, counts)
  local times = {}
  for i, way in ipairs(ways) do
    batchMs(way)  -- the GL compiles its code for each new state on first use
    times[i] = {}
  end
  for _ = 1, batches do
    for i, way in ipairs(ways) do
      times[i][#times[i] + 1] = batchMs(way)
    end
  end
  local medians = {}
  for i = 1, #ways do
    medians[i] = string.format("%.4f", median(times[i]))
  end
  return medians
end

return function()
  io.write("figures ", table.concat(measure(), " "), "\n")
  io.flush()
  return function() return 0 end
end
