#include "Impl/Audio/EffectCheck.h"

namespace Tamo {

// The browser decodes Emscripten's effects, within the page's own memory, which it bounds.
std::string findOtherEffectProblem(const char*, std::FILE*, const SizeJudge&) { return ""; }

// And the music's.
std::string findIffMusicProblem(std::FILE*) { return ""; }

}
