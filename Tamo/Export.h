#ifndef TAMO_EXPORT_H
#define TAMO_EXPORT_H

// The library is built with hidden symbols; only what a game may name is exported.
#if defined(_WIN32) && defined(TAMO_BUILDING_LIBRARY)
#define TAMO_API __declspec(dllexport)
#elif defined(_WIN32)
#define TAMO_API __declspec(dllimport)
#else
#define TAMO_API __attribute__((visibility("default")))
#endif

#endif
