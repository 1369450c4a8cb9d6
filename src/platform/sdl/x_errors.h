#pragma once
// X errors about windows that have gone away are part of life on a busy desktop: a window
// manager's frame can vanish between SDL's request and the server's answer (another
// client unmapping and mapping the game's window a thousand times a second does it). By
// default Xlib ends the program on any X error; this keeps the game running through those,
// with a note on stderr, and leaves every other error, and a lost connection, as fatal as
// before.

namespace pelbo {

// Installs the handler when SDL draws through X11; call after the video system started.
void TolerateVanishedWindows();

}  // namespace pelbo
