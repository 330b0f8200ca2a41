#ifndef TAMO_IMPL_BASE_PRECONDITION_H
#define TAMO_IMPL_BASE_PRECONDITION_H

// The one mechanism for checks of what the calling game passes in.
//
//     TAMO_PRECONDITION(isInitialized_ && "System が初期化されていません。", "System is not initialized");
//
// A failed check reports the checked expression, as one UTF-16 text, with the source file
// and line, followed by the English explanation for programmers who do not read the
// Japanese message (whose bytes games may compare, so it stays as it is). The expression is
// evaluated in every build: builds with NDEBUG skip only the report, so a check such as
// `textures_.insert(entry).second && "..."` still inserts.

namespace Tamo {

void reportPrecondition(const char16_t* expression, const char* explanation, const char* file, int line);

}

#ifdef NDEBUG
#define TAMO_PRECONDITION(expression, explanation) static_cast<void>(expression)
#else
#define TAMO_PRECONDITION(expression, explanation)                                                                     \
    ((expression) ? static_cast<void>(0) : ::Tamo::reportPrecondition(u"" #expression, explanation, __FILE__, __LINE__))
#endif

#endif
