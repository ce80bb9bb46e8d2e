// SIGINT and SIGTERM as a request to quit through the app's normal path (saving, closing the audio) instead
// of killing it mid-frame. Installed once at start; the flag is read by the frame loop. The window's event
// loop also turns these signals into its quit request.
#pragma once

namespace engine {

void InstallQuitSignals();
bool QuitSignalled();

}  // namespace engine
