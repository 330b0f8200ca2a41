// A game that runs the System without initialising it: one precondition report, and no
// window, so that it ends at once.
#include <Tamo/System.h>

int main()
{
    Tamo::System* system = Tamo::System::getInstance();
    system->run();
    system->deleteInstance();
    return 0;
}
