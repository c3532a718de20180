#pragma once
// Runs one of the command-line programs as the user would, and keeps what it said.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

struct TProgramRun {
  bool Exited = false;  // false when a signal ended it (an abort, a crash)
  int ExitCode = -1;
  std::string Out;
  std::string Errors;
};

inline std::string ReadAllOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A program started and not waited for yet.
struct TStartedProgram {
  pid_t Child = -1;  // -1 when it could not be started
  std::filesystem::path Scratch;
};

// The program's output goes to files in `scratch`, which must exist: one folder for
// each program running at the same time.
inline TStartedProgram StartProgram(const std::string& program, std::vector<std::string> arguments,
                                    const std::filesystem::path& scratch) {
  const std::filesystem::path out = scratch / "stdout";
  const std::filesystem::path errors = scratch / "stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  arguments.insert(arguments.begin(), program);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  TStartedProgram started{-1, scratch};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned == 0) started.Child = child;
  return started;
}

// Whether the program has not ended yet; its end is left for FinishProgram to collect.
inline bool StillRunning(const TStartedProgram& started) {
  siginfo_t info{};
  return started.Child >= 0 && ::waitid(P_PID, static_cast<id_t>(started.Child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == 0;
}

// Waits for the program's end and keeps what it said.
inline TProgramRun FinishProgram(const TStartedProgram& started) {
  TProgramRun run;
  if (started.Child < 0) return run;
  int status = 0;
  ::waitpid(started.Child, &status, 0);
  run.Exited = WIFEXITED(status);
  run.ExitCode = run.Exited ? WEXITSTATUS(status) : -1;
  run.Out = ReadAllOf(started.Scratch / "stdout");
  run.Errors = ReadAllOf(started.Scratch / "stderr");
  return run;
}

inline TProgramRun RunProgram(const std::string& program, std::vector<std::string> arguments,
                              const std::filesystem::path& scratch) {
  return FinishProgram(StartProgram(program, std::move(arguments), scratch));
}
