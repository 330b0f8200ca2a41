/*
 * Gives tests a graphic manager that runs on the fakes instead of a real display. SetUp resets the
 * shared fakes and settings, then the test builds the manager with open. A logSize taken before an
 * action can be passed as the start to callsSince or callsFrom, which leaves out the calls logged
 * earlier.
 */
#ifndef TAMO_TESTS_GRAPHICS_SEAMFIXTURE_H
#define TAMO_TESTS_GRAPHICS_SEAMFIXTURE_H

#include "Impl/GraphicMgrImpl.h"
#include "Settings/Settings.h"

#include "fakes/FakeGl.h"
#include "fakes/FakeLog.h"
#include "fakes/FakePng.h"
#include "fakes/FakeSdlVideo.h"
#include "rig/Files.h"
#include "rig/StderrCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace graphics {

// The graphic manager against the fakes, in a new directory: no stored settings, the font file
// present there as a 128 x 128 image, and reports captured.
class GraphicSeam : public testing::Test {
private:
    rig::TemporaryDirectory directory_;
    // Declared after directory_, since its initializer reads directory_.path(); it is also
    // destroyed before the directory is.
    rig::CurrentDirectory current_{directory_.path()};

protected:
    void SetUp() override
    {
        fake::resetAll();
        Tamo::settings.removeAllSections();
        fake::writePngFile("tamolibfont.png", 128, 128);
        capture_ = std::make_unique<rig::StderrCapture>();
    }

    // Destroys the manager while the capture and the directory still exist.
    void TearDown() override { graphics_.reset(); }

    Tamo::GraphicMgrImpl& open(bool isFullScreen, int width, int height)
    {
        // On a second call the new manager is built before the old one is destroyed, so the two
        // exist together for a moment.
        graphics_ = std::make_unique<Tamo::GraphicMgrImpl>(isFullScreen, width, height);
        return *graphics_;
    }

    static std::vector<std::string> callsSince(int start, const std::string& prefix)
    {
        return fake::log().callsOf(prefix, start);
    }

    static std::vector<std::string> callsFrom(int start) { return fake::log().callsFrom(start); }

    static int logSize() { return fake::log().size(); }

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
