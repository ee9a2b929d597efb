// The shipped data loaded once, as the harness loads them, and each run made
// in a forked copy of the process, so that every run starts from exactly the
// state the harness starts from without loading the data again. For test
// programs that link the harness library.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "state/state.h"
#include "tools/harness/harness_run.h"

namespace kelvor::testing {

class ForkedEngine {
 public:
  explicit ForkedEngine(bool english_source) : host_(english_source) {
    s_.host = &host_;
    problems_ = harness::LoadProgramData(s_, KELVOR_PROGRAM_DIR, "");
  }

  const std::vector<std::string>& problems() const { return problems_; }

  // A forked copy of the loaded state running `run`, and the pipe its
  // answer comes through; pid -1 when the copy could not be made.
  struct Child {
    pid_t pid = -1;
    int from = -1;
  };
  template <typename Run>
  Child Start(Run run) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return {};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
      close(pipe_ends[0]);
      close(pipe_ends[1]);
      return {};
    }
    if (child == 0) {
      close(pipe_ends[0]);
      const std::string text = run(s_, host_);
      size_t written = 0;
      while (written < text.size()) {
        const ssize_t n = write(pipe_ends[1], text.data() + written, text.size() - written);
        if (n <= 0) _exit(1);
        written += static_cast<size_t>(n);
      }
      _exit(0);
    }
    close(pipe_ends[1]);
    return {child, pipe_ends[0]};
  }

  // What the copy answered; false when it did not finish (its report is on
  // standard error).
  static bool Finish(Child child, std::string& out) {
    out.clear();
    if (child.pid < 0) return false;
    char buffer[4096];
    ssize_t n;
    while ((n = read(child.from, buffer, sizeof buffer)) > 0)
      out.append(buffer, static_cast<size_t>(n));
    close(child.from);
    int status = 0;
    waitpid(child.pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // What `run` returns when called in a forked copy of the loaded state;
  // false when the copy did not finish (its report is on standard error).
  template <typename Run>
  bool InChild(Run run, std::string& out) {
    return Finish(Start(run), out);
  }

  // The output of the harness for one input, without one trailing line feed.
  bool Translate(const std::string& input, std::string& out) {
    const bool ok = InChild(
        [&](State& s, harness::PaneHost& host) {
          return harness::TranslateTyped(s, host, input).output;
        },
        out);
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return ok;
  }

 private:
  harness::PaneHost host_;
  State s_;
  std::vector<std::string> problems_;
};

}  // namespace kelvor::testing
