#ifndef TAMO_EXPORT_H
#define TAMO_EXPORT_H

// The library is built with hidden symbols; only what a game may name is exported.
#define TAMO_API __attribute__((visibility("default")))

#endif
