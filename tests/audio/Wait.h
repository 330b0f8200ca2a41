#ifndef TAMO_TESTS_AUDIO_WAIT_H
#define TAMO_TESTS_AUDIO_WAIT_H

#include <functional>
#include <string>

namespace audio {

// Waits until `isDone` holds, polling, and fails the test naming `what` if that never
// happens within a limit far beyond anything a test plays.
bool waitUntil(const std::function<bool()>& isDone, const std::string& what);

}

#endif
