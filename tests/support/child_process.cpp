/*
 * Spawns a program with both of its streams going to one file in its own folder, and reads that
 * file to see what it has printed. An id of 0 means that there is no process left to signal or
 * wait for.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <utility>

#include "engine/platform/files.h"

ChildProcess::ChildProcess(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) {
    arguments.push_back(word.data());
  }
  // The argument list must end with a null pointer.
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in this order in the child: the folder comes first, since "output" is a
  // relative name.
  posix_spawn_file_actions_addchdir_np(&actions, folder.Path().c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "output", O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    throw std::system_error(error, std::generic_category(), words[0]);
  }
}

ChildProcess::~ChildProcess() {
  if (id != 0) {
    Signal(SIGKILL);
    Wait();
  }
}

void ChildProcess::Signal(int signal) const {
  // kill with an id of 0 would signal the test's own process group.
  if (id != 0) {
    kill(id, signal);
  }
}

int ChildProcess::Wait() {
  int status = 0;
  // Clears the id, so that the destructor does not wait again.
  waitpid(std::exchange(id, 0), &status, 0);
  // An exit code of 3 gives 3, and SIGKILL gives -9.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string ChildProcess::Output() const {
  return Files::Read(folder / "output").value_or("");
}

bool ChildProcess::AwaitOutput(const std::string& text) const {
  const auto isPrinted = [&] { return Output().find(text) != std::string::npos; };
  // 6000 waits of 10 ms make the minute.
  for (int tries = 0; tries < 6000 && !isPrinted() && !HasEnded(); ++tries) {
    usleep(10'000);
  }
  return isPrinted();
}

bool ChildProcess::HasEnded() const {
  siginfo_t info = {};
  // WNOWAIT leaves the ended child to be collected by Wait.
  return waitid(P_PID, id, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}
