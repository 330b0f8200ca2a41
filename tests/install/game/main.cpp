// Includes every public header and gets and deletes the System without opening a window;
// the settings file is written when the library is unloaded at exit. Taking a class
// constant by reference needs C++17's inline variables.
#include <Tamo/AudioMgr.h>
#include <Tamo/Color.h>
#include <Tamo/GraphicMgr.h>
#include <Tamo/InputMgr.h>
#include <Tamo/MusicMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/SoundMgr.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>
#include <Tamo/Vector2DTemplate.h>

int main()
{
    Tamo::Vector2DTemplate<float> v(1.0f, 2.0f);
    v += v * 2.0f;
    const Tamo::Color white(0xFFFFFFFF);
    const int& notInserted = Tamo::Task::NOT_INSERT_;
    Tamo::System::getInstance()->deleteInstance();
    return (v.x == 3.0f && white.getAlpha() == 255 && Tamo::K_ESC == 42 && notInserted == 32768) ? 0 : 1;
}
