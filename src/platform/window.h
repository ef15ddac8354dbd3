#pragma once
// The windowed run: an SDL window showing the portrait canvas, fed by the
// real clock, the mouse and the keyboard.
#include <string>

namespace plat {

struct WindowOptions {
  float seconds = 0;       // 0: until the player closes the window
  std::string screenshot;  // when set, the last frame is saved here as PNG
  int width = 450;
  int height = 1000;
  std::string title = "Boss Ladder";
};

// Whether a window can be shown: 0, or 2 (with the one line on stderr) when
// there is no display. Meant for before anything else starts, so that line
// is the first a run without a display prints.
int CheckDisplay();

// Runs frames until the window closes, the game quits or `seconds` of real
// time have passed; delivers the quitting notification. Returns 0, or 2
// (with a message on stderr) when there is no display.
int RunWindow(const WindowOptions& o);

}  // namespace plat
