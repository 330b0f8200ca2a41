/*
 * Gives the demo short ways to the System's managers: every call looks the manager up through the
 * singleton again, and sounds and music go through the audio manager.
 */
#include "Game.h"

#include <Tamo/AudioMgr.h>
#include <Tamo/System.h>

namespace demo {

Tamo::GraphicMgr& graphics() { return *Tamo::System::getInstance()->getGraphicMgr(); }
Tamo::InputMgr& input() { return *Tamo::System::getInstance()->getInputMgr(); }
Tamo::SoundMgr& sounds() { return *Tamo::System::getInstance()->getAudioMgr()->getSoundMgr(); }
Tamo::MusicMgr& music() { return *Tamo::System::getInstance()->getAudioMgr()->getMusicMgr(); }
Tamo::TaskMgr& tasks() { return *Tamo::System::getInstance()->getTaskMgr(); }
int frameCount() { return Tamo::System::getInstance()->getFrameCount(); }

}
