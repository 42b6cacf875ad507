#pragma once
// What the program does differently on each platform at start-up, so that
// the windows look and read the same everywhere: one file per platform
// (platform_linux.cpp, platform_windows.cpp, platform_web.cpp).
#include <QFont>

namespace quorvane::platform {

// Before the application object exists.
void beforeApplication();
// Once the application and its style are set up, before any window exists.
void afterApplication();
// How the carried faces are hinted.
QFont::HintingPreference faceHinting();
// Whether the style animates widgets (the main window's layout among them).
bool widgetAnimations();
// Whether the key press being delivered now repeats a held key, where the
// toolkit does not mark such presses itself.
bool keyPressRepeats();

}  // namespace quorvane::platform
