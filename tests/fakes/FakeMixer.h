#ifndef TAMO_TESTS_FAKES_FAKEMIXER_H
#define TAMO_TESTS_FAKES_FAKEMIXER_H

namespace fake {

// The mixer device.
struct Mixer {
    int openResult = 0;
};

Mixer& mixer();

}

#endif
