/*
 * Replaces the parts of SDL and SDL_mixer that load and play audio with calls that record
 * themselves and answer from the knobs in Mixer. Streams, chunks and music are real heap objects,
 * each entered by address in one table of file names, from which the log takes its text. A sound's
 * name passes from the stream opened for it to the chunk decoded from it, until the chunk is
 * freed. That table and the open device live outside the knobs, so resetAll leaves both as they
 * are.
 */
#include "fakes/FakeMixer.h"

#include "fakes/FakeLog.h"
#include "fakes/FakeSdlCore.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <map>
#include <optional>

namespace fake {

Mixer& mixer() { return knobs<Mixer>(); }

namespace {

// The file behind each live stream, chunk and music, to name them in the log.
std::map<const void*, std::string>& fileNames()
{
    static std::map<const void*, std::string> names;
    return names;
}

// Null for a handle the fakes did not make, which the log shows as NULL.
const char* nameOf(const void* handle)
{
    const auto i = fileNames().find(handle);
    // The pointer is into the table's own string and dies with the entry: a caller that destroys
    // the handle must copy the name first.
    return i == fileNames().end() ? nullptr : i->second.c_str();
}

bool isUndecodable(const std::string& file) { return mixer().undecodableFiles.count(file) != 0; }

// The device while it is open.
std::optional<Mixer::Device>& openDevice()
{
    static std::optional<Mixer::Device> device;
    return device;
}

template <typename Handle> Handle* create(const std::string& file)
{
    // The parentheses zero the object: a stream has no functions to read through, and a chunk no
    // samples.
    auto* handle = new Handle();
    fileNames()[handle] = file;
    return handle;
}

template <typename Handle> void destroy(Handle* handle)
{
    // The entry goes with the object, since a later allocation may get the same address and would
    // otherwise start under the old name.
    fileNames().erase(handle);
    delete handle;
}

// Mix_FreeChunk and Mix_FreeMusic: both accept null.
template <typename Handle> void recordFree(const char* function, Handle* handle)
{
    // Recorded before the handle is destroyed, while its name can still be found.
    log().record(call(function, nameOf(handle)));
    if (handle != nullptr) {
        destroy(handle);
    }
}

}

}

using fake::call;
using fake::log;
using fake::mixer;
using fake::nameOf;

// SDL_mixer declares Mix_Music as an incomplete type; the fake gives it a body.
struct _Mix_Music {};

extern "C" {

SDL_RWops* SDL_RWFromFile(const char* file, const char* mode)
{
    log().record(call("SDL_RWFromFile", file, mode));
    if (mixer().missingFiles.count(file) != 0) {
        return nullptr;
    }
    return fake::create<SDL_RWops>(file);
}

// Every stream from memory has this one name, and so has the chunk decoded from it: "memory" among
// the undecodable files makes them all fail.
SDL_RWops* SDL_RWFromConstMem(const void*, int size)
{
    log().record(call("SDL_RWFromConstMem", size));
    return fake::create<SDL_RWops>("memory");
}

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunkSize)
{
    log().record(call("Mix_OpenAudio", frequency, int(format), channels, chunkSize));
    // Fails whatever openResult says, until SDL's audio has been started again on the dummy
    // driver: this is how a test drives the fall back to silence.
    if (mixer().isDeviceMissing && fake::sdlCore().audioDriver != "dummy") {
        return -1;
    }
    if (mixer().openResult == 0) {
        // Only a successful open changes the device that Mix_QuerySpec reports; without the knob
        // it is exactly what was asked for.
        fake::openDevice() = mixer().openedDevice.value_or(fake::Mixer::Device{frequency, format, channels});
    }
    return mixer().openResult;
}

void Mix_CloseAudio(void)
{
    log().record(call("Mix_CloseAudio"));
    // One close ends it, however many opens came before.
    fake::openDevice().reset();
}

int Mix_QuerySpec(int* frequency, Uint16* format, int* channels)
{
    const std::optional<fake::Mixer::Device>& device = fake::openDevice();
    // With no device open the three outputs stay untouched, so the caller has to look at the
    // result before using them.
    if (!device) {
        return 0;
    }
    *frequency = device->rate;
    *format = static_cast<Uint16>(device->format);
    *channels = device->channels;
    return 1;
}

// The fakes' device plays every format as it comes: nothing needs converting.
int SDL_BuildAudioCVT(SDL_AudioCVT* cvt, Uint16 fromFormat, Uint8 fromChannels, int fromRate, Uint16 toFormat,
                      Uint8 toChannels, int toRate)
{
    log().record(call("SDL_BuildAudioCVT", int(fromFormat), int(fromChannels), fromRate, int(toFormat), int(toChannels),
                      toRate));
    *cvt = SDL_AudioCVT{};
    // Factors of one: a converted sound is as long as its source. The result 0 says that no
    // conversion is needed.
    cvt->len_mult = 1;
    cvt->len_ratio = 1.0;
    return 0;
}

// Closes the stream when asked to, loaded or not, as the real loader does.
Mix_Chunk* Mix_LoadWAV_RW(SDL_RWops* src, int freesrc)
{
    log().record(call("Mix_LoadWAV_RW", nameOf(src), freesrc));
    // Reached when the caller passes the result of SDL_RWFromFile straight on, as Mix_LoadWAV
    // does, and the file is missing.
    if (src == nullptr) {
        return nullptr;
    }
    // A copy, because destroying the stream below erases the name that nameOf points to.
    const std::string file = nameOf(src);
    if (freesrc != 0) {
        fake::destroy(src);
    }
    if (fake::isUndecodable(file)) {
        return nullptr;
    }
    Mix_Chunk* chunk = fake::create<Mix_Chunk>(file);
    // Only the length is set: abuf stays null, so nothing may read the samples.
    chunk->alen = mixer().chunkBytes;
    return chunk;
}

void Mix_FreeChunk(Mix_Chunk* chunk) { fake::recordFree("Mix_FreeChunk", chunk); }

int Mix_VolumeChunk(Mix_Chunk* chunk, int volume)
{
    log().record(call("Mix_VolumeChunk", nameOf(chunk), volume));
    // No volume is kept: the former one is always reported as the maximum, whatever was set
    // before.
    return MIX_MAX_VOLUME;
}

int Mix_PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks)
{
    log().record(call("Mix_PlayChannelTimed", channel, nameOf(chunk), loops, ticks));
    const int result = mixer().playChannelResult;
    // With the knob at 3, a play on channel -1 gets 3 and a play on channel 5 gets 5; with the
    // knob at -1 both get -1. Playing occupies nothing, so the next play gets the same answer.
    return channel < 0 || result < 0 ? result : channel;
}

int Mix_HaltChannel(int channel)
{
    log().record(call("Mix_HaltChannel", channel));
    return 0;
}

int Mix_FadeOutChannel(int channel, int milliseconds)
{
    log().record(call("Mix_FadeOutChannel", channel, milliseconds));
    return 1;
}

void Mix_Pause(int channel) { log().record(call("Mix_Pause", channel)); }

void Mix_Resume(int channel) { log().record(call("Mix_Resume", channel)); }

int Mix_AllocateChannels(int count)
{
    log().record(call("Mix_AllocateChannels", count));
    return count;
}

int Mix_ReserveChannels(int count)
{
    log().record(call("Mix_ReserveChannels", count));
    return count;
}

int Mix_SetPanning(int channel, Uint8 left, Uint8 right)
{
    log().record(call("Mix_SetPanning", channel, static_cast<int>(left), static_cast<int>(right)));
    return 1;
}

Mix_Music* Mix_LoadMUS(const char* file)
{
    log().record(call("Mix_LoadMUS", file));
    // Music is opened and decoded in one call, so either set of names makes it fail here, whereas
    // a chunk's missing file fails in SDL_RWFromFile already.
    if (mixer().missingFiles.count(file) != 0 || fake::isUndecodable(file)) {
        return nullptr;
    }
    return fake::create<Mix_Music>(file);
}

void Mix_FreeMusic(Mix_Music* music) { fake::recordFree("Mix_FreeMusic", music); }

int Mix_PlayMusic(Mix_Music* music, int loops)
{
    log().record(call("Mix_PlayMusic", nameOf(music), loops));
    return 0;
}

int Mix_FadeInMusic(Mix_Music* music, int loops, int milliseconds)
{
    log().record(call("Mix_FadeInMusic", nameOf(music), loops, milliseconds));
    return 0;
}

int Mix_FadeInMusicPos(Mix_Music* music, int loops, int milliseconds, double position)
{
    log().record(call("Mix_FadeInMusicPos", nameOf(music), loops, milliseconds, position));
    return 0;
}

int Mix_FadeOutMusic(int milliseconds)
{
    log().record(call("Mix_FadeOutMusic", milliseconds));
    // Success is 1 for a fade-out but 0 for the calls that start music, as in SDL_mixer.
    return 1;
}

// Every music of the fakes is of the type that the knob gives.
Mix_MusicType Mix_GetMusicType(const Mix_Music*) { return static_cast<Mix_MusicType>(mixer().musicType); }

int Mix_HaltMusic(void)
{
    log().record(call("Mix_HaltMusic"));
    return 0;
}

void Mix_PauseMusic(void) { log().record(call("Mix_PauseMusic")); }

void Mix_ResumeMusic(void) { log().record(call("Mix_ResumeMusic")); }

int Mix_VolumeMusic(int volume)
{
    log().record(call("Mix_VolumeMusic", volume));
    return MIX_MAX_VOLUME;
}
}
