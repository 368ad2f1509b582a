// Another program, run by a test. One that is still running at the end is told to stop.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/owned.h"

namespace lantern {

class Process {
 public:
  explicit Process(std::vector<std::string> command);
  Process(const Process&) = delete;
  ~Process();

  void WriteLine(const std::string& line);
  // From its standard output, without the line break; empty at the end.
  std::string ReadLine();
  void Signal(int signal) const;
  // Ends its input and waits. The exit status, or the negated signal that ended it.
  int Finish();
  // All that it has written to standard error.
  std::string Log() const;

 private:
  using File = Owned<std::FILE, std::fclose>;

  File input_;
  File output_;
  File log_{std::tmpfile()};
  pid_t id_ = 0;
};

// A display of the test's own, by Xvfb.
class VirtualDisplay {
 public:
  const std::string& name() const { return name_; }
  // Waits for the game's window, and gives its id.
  std::string FindGameWindow() const;
  // Runs xdotool, and gives the first line of its output.
  std::string Xdotool(const std::string& arguments) const;

 private:
  Process server_{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1200x24"}};
  std::string name_ = ":" + server_.ReadLine();
};

}  // namespace lantern
