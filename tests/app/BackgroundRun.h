// The real program started in the background, its output in files, so that a test can wait
// until it is racing, send it a signal, and read how it ended.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace background_run {

namespace fs = std::filesystem;

// Where the program's standard output goes.
enum class Stdout { kFile, kFull, kPipeNobodyReads, kClosed };

inline std::string ReadFile(const fs::path& p) {
  std::ifstream f(p);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Whether the store in `db` holds `key`; false while the file does not exist yet.
inline bool StoreHas(const fs::path& db, const std::string& key) {
  sqlite3* handle = nullptr;
  bool found = false;
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, "SELECT 1 FROM prefs WHERE key = ?", -1, &stmt, nullptr);
    if (stmt) {
      sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      found = sqlite3_step(stmt) == SQLITE_ROW;
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(handle);
  return found;
}

// The `frames` member of a report, or -1 if it has none.
inline long long ReportedFrames(const std::string& report) {
  const size_t at = report.find("\"frames\":");
  return at == std::string::npos ? -1 : std::stoll(report.substr(at + 9));
}

// The wall-clock frame times a report gives: every run's frames took some time, the
// slowest twentieth no less than the middle one. Not a measure of speed.
inline void ExpectSaneFrameTimes(const std::string& report) {
  double median = 0, p95 = 0;
  const size_t at = report.find("\"frame_ms\":");
  ASSERT_NE(at, std::string::npos) << report;
  ASSERT_EQ(std::sscanf(report.c_str() + at, "\"frame_ms\":{\"median\":%lf,\"p95\":%lf}", &median, &p95), 2) << report;
  EXPECT_GT(median, 0);
  EXPECT_LE(median, p95);
}

class BackgroundRun {
 public:
  // Starts ZORVEK_BINARY with `args`; its standard error goes to `dir`/stderr.txt.
  BackgroundRun(const std::vector<std::string>& args, const fs::path& dir, Stdout out = Stdout::kFile)
      : out_(dir / "stdout.txt"), err_(dir / "stderr.txt") {
    std::vector<std::string> words{ZORVEK_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipe_ends[2] = {-1, -1};
    switch (out) {
      case Stdout::kFile:
        posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        break;
      case Stdout::kFull:
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        break;
      case Stdout::kPipeNobodyReads:
        if (pipe(pipe_ends) == 0) {
          posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
          posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
          posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
        }
        break;
      case Stdout::kClosed:
        posix_spawn_file_actions_addclose(&actions, 1);
        break;
    }
    posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
      pid_ = -1;
      status_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // With both ends closed here the pipe has no reader left by the time the program writes.
    for (int end : pipe_ends) {
      if (end >= 0) close(end);
    }
  }
  ~BackgroundRun() {
    if (status_ == kRunning) {
      kill(pid_, SIGKILL);
      Reap(0);
    }
  }
  BackgroundRun(const BackgroundRun&) = delete;
  BackgroundRun& operator=(const BackgroundRun&) = delete;

  // Waits until the store in `data_dir` holds `key` (written by a frame the test knows of);
  // false if the program ended first or a minute went by.
  bool WaitForKey(const fs::path& data_dir, const std::string& key) {
    bool found = false;
    Poll([&] { return (found = StoreHas(data_dir / "prefs.sqlite", key)) || Ended(); });
    return found;
  }

  void Signal(int signal_number) const { kill(pid_, signal_number); }

  // The exit status, or -1 if a signal killed the program or it was still running after a
  // minute (it is killed then).
  int Wait() {
    if (!Poll([&] { return Ended(); })) {
      kill(pid_, SIGKILL);
      Reap(0);
      status_ = -1;
    }
    return status_;
  }

  std::string Out() const { return ReadFile(out_); }
  std::string Err() const { return ReadFile(err_); }

 private:
  static constexpr int kRunning = -2;

  // Whether `done` came true within a minute.
  template <class Done>
  static bool Poll(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }
  bool Ended() { return status_ != kRunning || Reap(WNOHANG); }
  bool Reap(int options) {
    int raw = 0;
    if (waitpid(pid_, &raw, options) != pid_) return false;
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return true;
  }

  pid_t pid_ = -1;
  int status_ = kRunning;
  fs::path out_, err_;
};

struct StoppedRun {
  int signal;
  fs::path dir;  // its data directory
  int status;
  std::string out, err;
};

// One run per signal, started together so their start-ups overlap; each gets its signal as
// soon as its race is under way (the race counts itself in the store on its first frame).
// `args_for` gives a run's arguments from its data directory, a fresh one under `parent`.
template <class Args>
std::vector<StoppedRun> StopMidRace(const std::vector<int>& signals, const fs::path& parent, Args args_for) {
  std::vector<StoppedRun> stopped;
  std::vector<std::unique_ptr<BackgroundRun>> runs;
  for (int signal_number : signals) {
    const fs::path dir = parent / sigabbrev_np(signal_number);
    fs::remove_all(dir);
    fs::create_directories(dir);
    stopped.push_back({signal_number, dir, -1, "", ""});
    runs.push_back(std::make_unique<BackgroundRun>(args_for(dir), dir));
  }
  for (size_t i = 0; i < runs.size(); ++i) {
    BackgroundRun& run = *runs[i];
    if (run.WaitForKey(stopped[i].dir, "CarrerasDisputadas")) {
      run.Signal(stopped[i].signal);
    } else {
      ADD_FAILURE() << sigabbrev_np(stopped[i].signal) << ": the race never started: " << run.Err();
    }
    stopped[i].status = run.Wait();
    stopped[i].out = run.Out();
    stopped[i].err = run.Err();
  }
  return stopped;
}

}  // namespace background_run
