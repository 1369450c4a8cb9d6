#pragma once
// X errors about windows that have gone away are part of life on a busy desktop: a window
// manager's frame can vanish between SDL's request and the server's answer (another
// client unmapping and mapping the game's window a thousand times a second does it). By
// default Xlib ends the program on any X error; this keeps the game running through those,
// with a note on stderr, and leaves every other error, and a lost connection, as fatal as
// before.

namespace pelbo {

// Installs the handler for every X connection of the process; call before SDL starts its
// video system. SDL keeps the handler it finds at start-up and puts it back when it shuts
// down, before it closes the connection that wakes its event wait: only a handler installed
// first is still there when that connection's late errors are read (a wake-up sent to the
// window just as it closed).
void TolerateVanishedWindows();

// From here on the game closes its own window: errors about it are expected and pass without
// a note.
void WindowsClosing();

}  // namespace pelbo
