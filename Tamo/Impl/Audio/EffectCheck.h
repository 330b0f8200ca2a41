#ifndef TAMO_IMPL_AUDIO_EFFECTCHECK_H
#define TAMO_IMPL_AUDIO_EFFECTCHECK_H

#include "Impl/Audio/WaveCheck.h"

#include <cstdio>
#include <functional>
#include <string>

namespace Tamo {

// What a sound effect in a format other than WAVE decodes to, found before the mixer decodes
// it whole. The mixer sizes an effect's samples by what the file declares: an hour of Ogg
// Vorbis silence takes 3 MB on disk and a gigabyte decoded. Its FLAC loader writes every frame
// into a buffer of STREAMINFO's length, however many frames follow; its AIFF loader loses the
// file and its buffer when the samples are not all there; its VOC loader fills a silence block
// of 3 bytes with 64 KiB. So each format is read as the mixer reads it, and the answer is the
// size it would decode to, or why it must not be given the file.
using SizeJudge = std::function<std::string(const WaveCheck::Decoded&)>;

// Why the mixer must not be given the effect `file`, open on `fileName` at any position;
// empty when it may, also for a format that its chunk loader does not read, which it refuses
// itself. `judge` tells, from the size declared, whether the samples may be held, before any
// is decoded; its problem is the answer.
std::string findOtherEffectProblem(const char* fileName, std::FILE* file, const SizeJudge& judge);

// Why the mixer's music loader must not be given `file`, an AIFF or 8SVX file whose chunks it
// would walk for ever; empty for one it may, and for every other format.
std::string findIffMusicProblem(std::FILE* file);

}

#endif
