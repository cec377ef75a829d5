/*
 * Keeps the state of the running program: whether it plays, and whether and with what code it
 * should quit. Signals and RequestQuit only raise a flag, which others poll.
 */
#include "engine/platform/application.h"

#include <atomic>
#include <csignal>

namespace {

bool isPlaying = true;
int quitExitCode = 0;
/// Set from a signal handler, on whichever thread the signal finds.
std::atomic<bool> quitRequested = false;

// Does no more than store to an atomic, as little else is allowed in a signal handler. The exit
// code stays as it was.
void OnQuitSignal(int) {
  quitRequested = true;
}

}  // namespace

std::string_view Application::Version() {
  return BREWLETS_VERSION;
}

bool Application::IsDevelopmentBuild() {
#ifdef BREWLETS_DEVELOPMENT
  return true;
#else
  return false;
#endif
}

bool Application::IsPlaying() {
  return isPlaying;
}

void Application::SetPlaying(bool playing) {
  isPlaying = playing;
}

void Application::RequestQuit(int exitCode) {
  quitExitCode = exitCode;
  quitRequested = true;
}

bool Application::IsQuitRequested() {
  return quitRequested;
}

int Application::ExitCode() {
  return quitExitCode;
}

void Application::QuitOnSignals() {
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // SA_RESETHAND restores the default action after the first SIGINT. SA_RESTART lets interrupted
    // system calls resume.
    action.sa_flags = signal == SIGINT ? SA_RESTART | SA_RESETHAND : SA_RESTART;
    sigaction(signal, &action, nullptr);
  }
}
