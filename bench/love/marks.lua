-- The start-up benchmark's marks (bench/system/StartUpMark.h): CLOCK_MONOTONIC nanoseconds
-- written to the descriptor that the runner gives after the mode.
local ffi = require("ffi")
ffi.cdef([[
typedef struct { long seconds; long nanoseconds; } StartUpTime;
int clock_gettime(int clock, StartUpTime* time);
long write(int descriptor, const void* bytes, unsigned long size);
]])
local CLOCK_MONOTONIC = 1
local descriptor = tonumber(arg[3])

return function()
  local now = ffi.new("StartUpTime")
  ffi.C.clock_gettime(CLOCK_MONOTONIC, now)
  local nanoseconds = ffi.new("int64_t[1]", now.seconds * 1000000000LL + now.nanoseconds)
  ffi.C.write(descriptor, nanoseconds, 8)
end
