#include "Impl/SoundMgrImpl.h"

#include "Impl/Audio/Sound.h"
#include "Impl/AudioMgrImpl.h"
#include "Impl/Base/Precondition.h"

namespace Tamo {

namespace {

constexpr const char16_t* UNREGISTERED = u"i != sounds_.end() && \"指定されたIDは登録されていません。\"";

}

SoundMgrImpl::SoundMgrImpl(AudioMgrImpl* audioMgr) : audioMgr_(audioMgr) {}

SoundMgrImpl::~SoundMgrImpl() = default;

bool SoundMgrImpl::loadSound(int id, const char* file)
{
    const std::shared_ptr<Sound> pSound = loadEntry<Sound>([file](Sound& sound) { return sound.load(file); });
    // The report names the check as games have always read it.
    const bool isNew =
        TAMO_CHECK(insertEntry(sounds_, id, pSound),
                   u"sounds_.insert(Sounds::value_type(id, pSound)).second && \"指定されたIDは登録済みです。\"",
                   duplicateIdGloss(id, file).c_str());
    return isNew && pSound != nullptr;
}

void SoundMgrImpl::releaseSound(int id)
{
    const auto i = sounds_.find(id);
    if (TAMO_CHECK(i != sounds_.end(), UNREGISTERED, unregisteredIdGloss(id).c_str())) {
        sounds_.erase(i);
    }
}

void SoundMgrImpl::playSound(int id, float volume)
{
    const auto i = sounds_.find(id);
    if (!TAMO_CHECK(i != sounds_.end(), UNREGISTERED, unregisteredIdGloss(id).c_str()) || i->second == nullptr) {
        return;
    }
    const float level = audioMgr_->getMasterVolume() * volume;
    i->second->play(level);
}

}
