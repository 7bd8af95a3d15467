#pragma once

namespace vlnovec {

// Qt's own options as they stand in argv before QApplication takes them out
// (-platform xcb, -display :1; Qt also takes them with two dashes).

// The value given to the option `name` (without its dash); null when absent.
const char* QtOption(int argc, char* argv[], const char* name);

// Whether Qt will start on X11: no other platform is chosen on the command
// line or in QT_QPA_PLATFORM.
bool OnX11(int argc, char* argv[]);

}  // namespace vlnovec
