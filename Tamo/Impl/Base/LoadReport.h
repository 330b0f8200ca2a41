#ifndef TAMO_IMPL_BASE_LOADREPORT_H
#define TAMO_IMPL_BASE_LOADREPORT_H

#include <string>

namespace Tamo {

// Lines on standard error that tell the game's programmer why a file was not loaded, in every
// build (they are not precondition reports). TAMO_QUIET=1 in the environment silences them.
//
//     Tamo: cannot load texture "ship.png" from /home/me/game: No such file or directory
void reportLoadFailure(const char* kind, const char* fileName, const std::string& reason);
// A single line about loading, as "Tamo: <text>", under the same switch.
void reportLoadNotice(const std::string& text);
// Why the file cannot be opened for reading ("No such file or directory", "it is a
// directory", ...: RegularFile's problems), or `loaderError` when it can: a loader's own
// message says more only about a file it read.
std::string openFailureOr(const char* fileName, const std::string& loaderError);
// No file of that name, as opposed to one that is there and cannot be read or decoded.
bool isFileAbsent(const char* fileName);
// Appends `path`, a font file whose bytes were just read, as the font library opened it, to
// the file that TAMO_FONT_FILES names (RunOptions checks it at the start): tamo-pack finds
// the libraries a game maps, but fonts are read into memory, never mapped. Nothing without
// the variable, and nothing said when the file cannot be written: the run goes on, and
// tamo-pack sees the list short.
void noteFontFileRead(const std::string& path);

}

#endif
