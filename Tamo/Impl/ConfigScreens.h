#ifndef TAMO_IMPL_CONFIGSCREENS_H
#define TAMO_IMPL_CONFIGSCREENS_H

#include "Impl/KeyConfigState.h"

namespace Tamo {

class AudioMgrImpl;
class GraphicMgrImpl;
class InputMgrImpl;

// The two screens that every game gets: F2's volume screen and F1's key-assignment screen.
// Each call draws one whole frame of its screen and says whether the screen stays open.
class ConfigScreens {
public:
    bool volumeConfig(GraphicMgrImpl& graphics, AudioMgrImpl& audio, InputMgrImpl& input);
    bool keyConfig(GraphicMgrImpl& graphics, InputMgrImpl& input);
    // The key screen starts again from its first row, as at every opening.
    void resetKeyConfig() { keyConfigState_ = KeyConfigState(); }

private:
    // Lives from the first frame of an opening of the key screen to its closing.
    KeyConfigState keyConfigState_;
};

}

#endif
