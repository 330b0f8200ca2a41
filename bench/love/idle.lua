-- Frames that draw nothing, for the CPU time of an idle frame: LÖVE's own loop (events, a clear
-- and a present, its sleep of 1 ms) with a sleep for the rest of Tamo's 16 ms, noted by the frame
-- pacing benchmark's recorder, the shared library whose path follows the mode. A frame is noted
-- where its polling begins, as the empty game notes its frames.
local ffi = require("ffi")
ffi.cdef([[
void bench_record_frames(int frames);
void bench_mark_frame(void);
int bench_are_frames_done(void);
void bench_print_frames(const char* name);
]])
local FRAME_SECONDS = 0.016

return function(recorderLibrary)
  local recorder = ffi.load(recorderLibrary)
  recorder.bench_record_frames(600)
  return function()
    if recorder.bench_are_frames_done() ~= 0 then
      recorder.bench_print_frames("LÖVE 11")
      return 0
    end
    recorder.bench_mark_frame()
    love.event.pump()
    for name in love.event.poll() do
      if name == "quit" then
        return 1
      end
    end
    local start = love.timer.getTime()
    love.graphics.origin()
    love.graphics.clear(love.graphics.getBackgroundColor())
    love.graphics.present()
    love.timer.sleep(0.001)
    -- LÖVE sleeps whole milliseconds, the fraction cut off
    local rest = math.ceil((FRAME_SECONDS - (love.timer.getTime() - start)) * 1000)
    love.timer.sleep(math.max(0, rest) / 1000)
  end
end
