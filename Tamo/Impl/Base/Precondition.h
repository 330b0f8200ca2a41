#ifndef TAMO_IMPL_BASE_PRECONDITION_H
#define TAMO_IMPL_BASE_PRECONDITION_H

// The one mechanism for checks of what the calling game passes in. A check is written once:
// it yields its condition, so that the code that refuses a call tests the very expression
// that was reported.
//
//     if (!TAMO_CHECK(task != nullptr, u"task != nullptr && \"タスクが指定されていません。\"", "task is null")) {
//         return false;
//     }
//
// A failed check reports its text, as one UTF-16 string, with the source file and line,
// followed by the English explanation for programmers who do not read the Japanese message.
// Games compare the bytes of these reports, so the text is frozen and passed as it stands,
// never derived from the names in the code: renaming a member changes no report. The
// explanation is built only when a check fails. The condition is evaluated in every build,
// and builds with NDEBUG skip only the report, so that a check never changes what a build does.

namespace Tamo {

void reportPrecondition(const char16_t* text, const char* explanation, const char* file, int line);

// A bool through a call, so that a check whose value is not used reads as a statement.
inline bool checkHolds(bool holds) { return holds; }

}

#ifdef NDEBUG
#define TAMO_CHECK(condition, reportText, explanation) ::Tamo::checkHolds(static_cast<bool>(condition))
#else
#define TAMO_CHECK(condition, reportText, explanation)                                                                 \
    ::Tamo::checkHolds(static_cast<bool>(condition)                                                                    \
                       || (::Tamo::reportPrecondition(reportText, explanation, __FILE__, __LINE__), false))
#endif

#endif
