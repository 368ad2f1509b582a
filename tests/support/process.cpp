/*
 * Runs another program with its standard input and output on pipes and its standard error in a
 * temporary file. Tests write and read lines while it runs, then Finish closes its input, waits
 * for it and gives its result. The destructor does the same after SIGTERM if nobody has finished
 * it. VirtualDisplay uses one such process as the display server and a short-lived one for each
 * xdotool call.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace lantern {

Process::Process(std::vector<std::string> command) {
  // Writing to a program that has ended must fail the test, not end it.
  std::signal(SIGPIPE, SIG_IGN);
  std::array<int, 2> in{};
  std::array<int, 2> out{};
  // The copies made by dup2 lose the close-on-exec flag, so the child keeps just its three
  // streams. If it inherited the write end of its own input, it would not see that input end.
  if (pipe2(in.data(), O_CLOEXEC) != 0 || pipe2(out.data(), O_CLOEXEC) != 0)
    throw std::runtime_error("no pipes");
  input_.reset(fdopen(in[1], "w"));
  output_.reset(fdopen(out[0], "r"));

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_adddup2(&streams, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&streams, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&streams, fileno(log_.get()), STDERR_FILENO);
  // The extra element stays null and ends the argument list, as posix_spawnp requires.
  std::vector<char*> words(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) words[i] = command[i].data();
  const int fault = posix_spawnp(&id_, words[0], &streams, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  // The parent must let go of the child's ends. While it held out[1], ReadLine would not reach the
  // end of output after the program exits.
  close(in[0]);
  close(out[1]);
  if (fault != 0) throw std::runtime_error("cannot run " + command[0]);
}

Process::~Process() {
  if (id_ == 0) return;
  Signal(SIGTERM);
  Finish();
}

void Process::WriteLine(const std::string& line) {
  std::fputs((line + "\n").c_str(), input_.get());
  std::fflush(input_.get());
}

std::string Process::ReadLine() {
  std::string line;
  for (int byte = 0; (byte = std::fgetc(output_.get())) != EOF && byte != '\n';)
    line += static_cast<char>(byte);
  return line;
}

void Process::Signal(int signal) const {
  // An id of 0 would make kill signal the test's whole process group.
  if (id_ != 0) kill(id_, signal);
}

int Process::Finish() {
  // Closing the input first lets a program that reads to the end of its input finish, instead of
  // both sides waiting. Exit status 3 returns 3, and death by SIGTERM returns -15.
  input_.reset();
  int status = 0;
  waitpid(std::exchange(id_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string Process::Log() const {
  std::string log(std::size_t{1} << 16, '\0');
  // Reading by offset leaves the file position alone, which the child shares and writes at. At
  // most the first 65536 bytes are returned, and a failed read gives an empty string.
  log.resize(std::max<ssize_t>(0, pread(fileno(log_.get()), log.data(), log.size(), 0)));
  return log;
}

std::string VirtualDisplay::FindGameWindow() const {
  return Xdotool("search --sync --onlyvisible --name 'Copper Lantern Tale'");
}

std::string VirtualDisplay::Xdotool(const std::string& arguments) const {
  // Because of exec, the shell is replaced and the awaited process is timeout itself. A call that
  // hangs ends after 60 seconds with a failing status, which throws below.
  Process tool({"sh", "-c", "DISPLAY=" + name_ + " exec timeout 60 xdotool " + arguments});
  std::string line = tool.ReadLine();
  if (tool.Finish() != 0)
    throw std::runtime_error("xdotool " + arguments + " failed: " + tool.Log());
  return line;
}

}  // namespace lantern
