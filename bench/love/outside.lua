-- An image from the process's directory, where the benchmarks write them, outside LÖVE's own
-- file system.
return function(name)
  local file = assert(io.open(name, "rb"))
  local data = love.filesystem.newFileData(file:read("*a"), name)
  file:close()
  return love.graphics.newImage(data)
end
