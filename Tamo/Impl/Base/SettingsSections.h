#ifndef TAMO_IMPL_BASE_SETTINGSSECTIONS_H
#define TAMO_IMPL_BASE_SETTINGSSECTIONS_H

// The sections of "system.ini", one for each manager that keeps the player's choices there:
// the graphic manager's full-screen flag, the audio manager's volume and the input manager's
// assignments.
namespace Tamo::SettingsSections {

inline constexpr char SYSTEM[] = "System";
inline constexpr char AUDIO[] = "Audio";
inline constexpr char INPUT[] = "Input";

}

#endif
