// The sound manager's voices in the page, frame by frame: a looping voice panned left and one
// panned right, moved, turned down, paused and resumed, one stopped and its handle kept while
// another takes its channel, more voices laid out while two play, a fade, a voice of a few
// plays, and every sound stopped. Each frame prints, after what it did, what the sound manager
// answers for each handle and what the browser sounds: its count of sources sounding and, for
// each voice channel with a sound, the sound's gain (or the fall it was given) and its place
// between the speakers (its azimuth, -90 left ... 90 right), as the page's audio graph was
// last told them.
#include <Tamo/AudioMgr.h>
#include <Tamo/SoundMgr.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <emscripten.h>

#include <array>
#include <cstdio>
#include <exception>
#include <string>

namespace {

constexpr int HUM = 1;
constexpr int BEEP = 2;
constexpr int VOICE_CHANNELS_SHOWN = 3;
constexpr int LAST_FRAME = 24;

// "ch1 gain 0.80 at -90", "ch1 gain 0.80 falling to 0 over 100 ms at -90", "ch1 paused" or
// "ch1 -"; the count of sources sounding, which a
// sound that no channel holds any more still adds to.
EM_JS(void, tamo_print_browser_sounds, (int channels), {
    var parts = ['sounding ' + window.tamoSoundingCount()];
    for (var i = 0; i < channels; ++i) {
        var audio = SDL.channels[i] && SDL.channels[i].audio;
        if (!audio) {
            parts.push('ch' + i + ' -');
        } else if (audio.paused || !audio.webAudioPannerNode) {
            parts.push('ch' + i + ' paused');
        } else {
            var place = audio.webAudioPannerNode.tamoPlace;
            var azimuth = Math.atan2(place[0], Math.abs(place[2])) * 180 / Math.PI;
            var gain = audio.webAudioGainNode.gain;
            var fall = gain.tamoFall;
            var level = fall ? fall.from.toFixed(2) + ' falling to ' + fall.to + ' over ' + fall.over + ' ms'
                             : gain.value.toFixed(2);
            parts.push('ch' + i + ' gain ' + level + ' at ' + azimuth.toFixed(0));
        }
    }
    out('  browser: ' + parts.join(', '));
});

class Player : public Tamo::Task {
public:
    explicit Player(Tamo::System& system) : Task(0), system_(system), sounds_(*system.getAudioMgr()->getSoundMgr()) {}

    void update() override
    {
        ++frame_;
        const std::string done = act();
        std::string line = "frame " + std::to_string(frame_) + " " + done + ":";
        for (std::size_t i = 0; i < voices_.size(); ++i) {
            line += std::string(" ") + static_cast<char>('A' + i) + "="
                + (voices_[i] == Tamo::Voice::NONE          ? "none"
                       : sounds_.isVoicePlaying(voices_[i]) ? "playing"
                                                            : "ended");
        }
        std::printf("%s\n", line.c_str());
        tamo_print_browser_sounds(VOICE_CHANNELS_SHOWN);
        if (frame_ == LAST_FRAME) {
            system_.quit();
        }
    }

private:
    enum { A, B, C, D, VOICE_COUNT };

    // What this frame does, in a few words.
    std::string act()
    {
        switch (frame_) {
        case 1:
            voices_[A] = sounds_.playVoice(HUM, 0.8F, -1.0F, -1);
            voices_[B] = sounds_.playVoice(BEEP, 1.0F, 1.0F, -1);
            return "A hum left, B beep right, both looping";
        case 3:
            sounds_.setVoicePan(voices_[A], 0.0F);
            return "A centred";
        case 4:
            sounds_.setVoiceVolume(voices_[A], 0.5F);
            return "A at half";
        case 5:
            sounds_.pauseAllSounds();
            return "all paused";
        case 6:
            sounds_.resumeAllSounds();
            return "all resumed";
        case 7:
            sounds_.stopVoice(voices_[B], 0);
            return "B stopped";
        case 8:
            voices_[C] = sounds_.playVoice(BEEP, 1.0F, -1.0F, -1);
            return std::string("C beep left, looping, a handle ") + (voices_[C] != voices_[B] ? "new" : "reused");
        case 9:
            sounds_.stopVoice(voices_[B], 0);
            return "B stopped again";
        case 10:
            sounds_.setVoiceCount(30);
            return "30 voices";
        case 11:
            sounds_.stopVoice(voices_[C], 0);
            return "C stopped";
        case 12:
            sounds_.stopVoice(voices_[A], 100);
            return "A fading over 100 ms";
        case 20:
            voices_[D] = sounds_.playVoice(BEEP, 1.0F, 0.0F, 2);
            return "D beep, three plays";
        case 22:
            sounds_.stopAllSounds();
            return "all stopped";
        default:
            return "-";
        }
    }

    Tamo::System& system_;
    Tamo::SoundMgr& sounds_;
    int frame_ = 0;
    std::array<Tamo::Voice, VOICE_COUNT> voices_{};
};

}

int main()
{
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 320, 240, "Tamo test: voices");
        Tamo::SoundMgr& sounds = *system->getAudioMgr()->getSoundMgr();
        if (!sounds.loadSound(HUM, "sweep.wav") || !sounds.loadSound(BEEP, "beep.wav")) {
            return 1;
        }
        system->getTaskMgr()->insert(0, new Player(*system), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        return 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return 0;
}
