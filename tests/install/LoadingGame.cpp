// A game that loads shared libraries as it plays, as a game loads a plugin from its data or
// a network library once a player goes online: "loads.txt" in its directory, when there is
// one, lists them, one "FRAME NAME" a line, each given to dlopen in that frame's update. Each
// load prints "loaded NAME:" and the real paths of the objects it mapped; one that fails ends
// the run with status 1.
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <dlfcn.h>
#include <link.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Load {
    int frame;
    std::string name;
};

std::vector<Load> readLoads()
{
    std::vector<Load> loads;
    std::ifstream file("loads.txt");
    Load load;
    while (file >> load.frame >> load.name) {
        loads.push_back(load);
    }
    return loads;
}

// The loader names an object by the path it was found at, "$ORIGIN/../lib/..." as well.
std::set<std::string> mappedObjects()
{
    std::set<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            char path[PATH_MAX];
            if (realpath(info->dlpi_name, path) != nullptr) {
                static_cast<std::set<std::string>*>(data)->insert(path);
            }
            return 0;
        },
        &paths);
    return paths;
}

class Loader : public Tamo::Task {
public:
    explicit Loader(std::vector<Load> loads) : Task(0, NOT_INSERT_), loads_(std::move(loads)) {}

    void update() override
    {
        const int frame = Tamo::System::getInstance()->getFrameCount();
        for (const Load& load : loads_) {
            if (load.frame == frame) {
                open(load.name);
            }
        }
    }

    bool hasFailed() const { return hasFailed_; }

private:
    void open(const std::string& name)
    {
        const std::set<std::string> before = mappedObjects();
        if (dlopen(name.c_str(), RTLD_NOW) == nullptr) {
            std::printf("cannot load %s: %s\n", name.c_str(), dlerror());
            hasFailed_ = true;
            Tamo::System::getInstance()->quit();
            return;
        }
        std::printf("loaded %s:", name.c_str());
        for (const std::string& path : mappedObjects()) {
            if (before.count(path) == 0) {
                std::printf(" %s", path.c_str());
            }
        }
        std::printf("\n");
        std::fflush(stdout);
    }

    std::vector<Load> loads_;
    bool hasFailed_ = false;
};

}

int main()
{
    int status = 0;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 320, 240, "Tamo test: loading");
        auto* loader = new Loader(readLoads());
        system->getTaskMgr()->insert(0, loader, nullptr);
        system->run();
        status = loader->hasFailed() ? 1 : 0;
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
