#ifndef TAMO_IMPL_BASE_MESSAGES_H
#define TAMO_IMPL_BASE_MESSAGES_H

// The messages of the exceptions that the library throws when its environment fails (or
// holds a Tamo variable that cannot be used).
// They are CP932 byte strings, the code page of the shipped library, which games hand
// to showError unchanged; each has an English explanation beside it.

namespace Tamo::Messages {

// "SDL の初期化に失敗しました。"
inline constexpr char SDL_INIT_FAILED_EXPLANATION[] = "SDL cannot be initialized";
inline constexpr char SDL_INIT_FAILED[] =
    "\x53\x44\x4c\x20\x82\xcc\x8f\x89\x8a\xfa\x89\xbb\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42";
// "画面の初期化に失敗しました。"
inline constexpr char SCREEN_INIT_FAILED_EXPLANATION[] = "the video mode cannot be set";
inline constexpr char SCREEN_INIT_FAILED[] =
    "\x89\xe6\x96\xca\x82\xcc\x8f\x89\x8a\xfa\x89\xbb\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42";
// "SDL_mixer の初期化に失敗しました。"
inline constexpr char MIXER_INIT_FAILED_EXPLANATION[] = "the audio device cannot be opened";
inline constexpr char MIXER_INIT_FAILED[] = "\x53\x44\x4c\x5f\x6d\x69\x78\x65\x72\x20\x82\xcc\x8f\x89\x8a\xfa\x89\xbb"
                                            "\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42";
// "環境変数の値が正しくありません。"
inline constexpr char RUN_VARIABLE_INVALID[] =
    "\x8a\xc2\x8b\xab\x95\xcf\x90\x94\x82\xcc\x92\x6c\x82\xaa\x90\xb3\x82\xb5"
    "\x82\xad\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1\x81\x42";

}

#endif
