#ifndef TAMO_IMPL_BASE_PRECONDITION_H
#define TAMO_IMPL_BASE_PRECONDITION_H

// The one mechanism for checks of what the calling game passes in.
//
//     TAMO_PRECONDITION(isInitialized_ && "System が初期化されていません。", "System is not initialized");
//
// A failed check reports the checked expression, as one UTF-16 text, with the source file
// and line, followed by the English explanation for programmers who do not read the
// Japanese message (whose bytes games may compare, so it stays as it is). The expression is
// evaluated in every build, and builds with NDEBUG skip only the report, so that a check never
// changes what a build does.
//
// A check whose report games know by a text other than its condition's own names the text:
//
//     const bool isNew = insertEntry(sounds_, id, pSound);
//     TAMO_PRECONDITION_TEXT(isNew, u"sounds_.insert(...).second && \"...\"", "id is already registered");
//
// so that the side effect stays in plain code while the report keeps its bytes.

namespace Tamo {

void reportPrecondition(const char16_t* expression, const char* explanation, const char* file, int line);

}

#ifdef NDEBUG
#define TAMO_PRECONDITION_TEXT(condition, expressionText, explanation) static_cast<void>(condition)
#else
#define TAMO_PRECONDITION_TEXT(condition, expressionText, explanation)                                                 \
    ((condition) ? static_cast<void>(0) : ::Tamo::reportPrecondition(expressionText, explanation, __FILE__, __LINE__))
#endif

#define TAMO_PRECONDITION(expression, explanation) TAMO_PRECONDITION_TEXT(expression, u"" #expression, explanation)

#endif
