#pragma once

#include <QSize>
#include <optional>

namespace vlnovec {

// What the X server says about the screen the game will show on, asked
// before Qt starts, since Qt takes its scale factor only at its start.
struct ScreenFacts {
  QSize Size;                // the primary monitor in device pixels
  double DesktopScale = 1.0;  // what the desktop scales by (Xft.dpi / 96); 1 for none
};

// Empty when there is no X server to ask (no display, another platform).
// displayName: as for xcb_connect; null for $DISPLAY.
std::optional<ScreenFacts> ProbePrimaryScreen(const char* displayName);

// Whether an X server takes a connection at displayName (as for
// xcb_connect; null for $DISPLAY).
bool XServerAnswers(const char* displayName);

// Whether a window manager that knows full screen runs on Qt's X display
// (it names itself on the root window); false off X11.
bool WindowManagerRunning();

}  // namespace vlnovec
