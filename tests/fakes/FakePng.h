#ifndef TAMO_TESTS_FAKES_FAKEPNG_H
#define TAMO_TESTS_FAKES_FAKEPNG_H

#include <map>
#include <string>

namespace fake {

// PNG files by name: a file that is listed opens with the size given; any other fails to
// open. Reading the image fills it with opaque white, or fails when isTruncated is set.
struct Png {
    struct File {
        unsigned width = 0;
        unsigned height = 0;
        bool isTruncated = false;
    };
    std::map<std::string, File> files;
    // The file that the last successful begin opened.
    std::string openedFile;
};

Png& png();

}

#endif
