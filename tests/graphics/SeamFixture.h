#ifndef TAMO_TESTS_GRAPHICS_SEAMFIXTURE_H
#define TAMO_TESTS_GRAPHICS_SEAMFIXTURE_H

#include "Impl/GraphicMgrImpl.h"
#include "Settings/Settings.h"

#include "fakes/FakeGl.h"
#include "fakes/FakeLog.h"
#include "fakes/FakePng.h"
#include "fakes/FakeSdlVideo.h"
#include "rig/StderrCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace graphics {

// The graphic manager against the fakes: no stored settings, the font file present as a
// 128 x 128 image, and reports captured.
class GraphicSeam : public testing::Test {
protected:
    void SetUp() override
    {
        reset();
        capture_ = std::make_unique<rig::StderrCapture>();
    }

    // A clean start for each case of a table.
    static void reset()
    {
        fake::resetAll();
        Tamo::settings.removeAllSections();
        fake::writePngFile("tamolibfont.png", 128, 128);
    }

    void TearDown() override { graphics_.reset(); }

    Tamo::GraphicMgrImpl& open(bool isFullScreen, int width, int height)
    {
        graphics_ = std::make_unique<Tamo::GraphicMgrImpl>(isFullScreen, width, height);
        return *graphics_;
    }

    // The calls recorded since `start` that begin with `prefix`.
    static std::vector<std::string> callsSince(int start, const std::string& prefix)
    {
        std::vector<std::string> found;
        const auto& calls = fake::log().calls();
        for (std::size_t i = static_cast<std::size_t>(start); i < calls.size(); ++i) {
            if (calls[i].compare(0, prefix.size(), prefix) == 0) {
                found.push_back(calls[i]);
            }
        }
        return found;
    }

    // Every call recorded since `start`.
    static std::vector<std::string> callsFrom(int start)
    {
        return std::vector<std::string>(fake::log().calls().begin() + start, fake::log().calls().end());
    }

    static int logSize() { return static_cast<int>(fake::log().calls().size()); }

    std::string reports() const { return capture_->text(); }

    std::unique_ptr<rig::StderrCapture> capture_;
    std::unique_ptr<Tamo::GraphicMgrImpl> graphics_;
};

inline Tamo::Polygon rectangle(int x, int y, int w, int h)
{
    Tamo::Polygon polygon;
    polygon.setRectangle(x, y, w, h);
    return polygon;
}

inline std::string vertex(double x, double y) { return fake::call("glVertex2f", x, y); }

}

#endif
