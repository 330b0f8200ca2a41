#ifndef TAMO_IMPL_BASE_CP932_H
#define TAMO_IMPL_BASE_CP932_H

#include <string>

namespace Tamo {

// The library's messages are CP932, the code page of the shipped library; the message box
// and standard error take UTF-8. A byte that is not CP932 becomes '?'.
std::string utf8FromCp932(const char* text);

}

#endif
