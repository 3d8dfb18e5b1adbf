// Where everything stands in the window: cell size, wells, status panels
// and the comparison strip, computed from the client size.
#pragma once

namespace quarrion {

class Session;

// Sets session.layout for a client area of w x h pixels from the game
// state, the player count and sides, and the board size. On the title
// screen only BlockSize, WellLeft[1] and WellTop change.
void CalculateLayout(Session& session, int w, int h);

// Sizes of the main window's two buttons, which the layout works around.
constexpr int NewGameButtonWidth = 153;
constexpr int NewGameButtonHeight = 33;
constexpr int PausedButtonWidth = 81;
constexpr int PausedButtonHeight = 33;

// The smallest client area the window allows.
constexpr int MinClientWidth = 600;
constexpr int MinClientHeight = 410;

}  // namespace quarrion
