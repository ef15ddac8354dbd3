#pragma once
// The windowed run: an SDL window showing the portrait canvas, fed by the
// real clock, the mouse and the keyboard.
#include <string>

namespace plat {

struct WindowOptions {
  float seconds = -1;      // < 0: until the player closes the window; 0: one frame
  std::string screenshot;  // when set, the last frame is saved here as PNG
  // 0 x 0: the largest window of the canvas's shape that fits the display.
  int width = 0;
  int height = 0;
  std::string title = "Boss Ladder";
};

struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const WindowRect&) const = default;
};

// The size a window opens at when the display cannot say how much room it
// has.
inline constexpr int kFallbackWindowWidth = 450;
inline constexpr int kFallbackWindowHeight = 1000;

// Where a window opens within a display's usable area (the desktop less its
// panels, in screen coordinates): the largest rectangle of the canvas's
// portrait shape that leaves a margin on every side (room for the title bar
// the window manager adds), centred in that area. An empty area gives the
// fallback size at the area's corner.
WindowRect FitWindow(const WindowRect& usable);

// Whether a window can be shown: 0, or 2 (with the one line on stderr) when
// there is no display. Meant for before anything else starts, so that line
// is the first a run without a display prints.
int CheckDisplay();

// Runs frames until the window closes, the game quits or `seconds` of real
// time have passed; delivers the quitting notification. Returns 0, or 2
// (with a message on stderr) when there is no display.
int RunWindow(const WindowOptions& o);

}  // namespace plat
