#pragma once
#include <functional>

// Turns SIGTERM, SIGINT and SIGHUP (the desktop ending the session, Ctrl+C in a terminal) into a
// call on the event loop's thread, so the program can close its window as the close button does
// and exit normally. Call once the Qt application object exists; a later call replaces the action.
void CloseOnTerminationSignals(std::function<void()> close);
