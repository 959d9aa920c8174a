// The lock on a game file: what stands in the place of its lock file (nothing,
// a folder, a link, a pipe, another account's file) and the state it gives.
#include "platform/File_Lock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using Game_Files::TFile_Lock;

namespace {

// The account a lock is taken under when the tests run as root.
constexpr uid_t Other_Account = 65534;

class File_Lock_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ovx-lock-XXXXXX";
    m_root = mkdtemp(pattern);
    fs::permissions(m_root, fs::perms(0755));
  }
  void TearDown() override {
    fs::permissions(m_root, fs::perms(0755));
    fs::remove_all(m_root);
  }

  std::string Game() const { return m_root + "/game.gam"; }
  std::string Lock() const { return Game_Files::Lock_File_Name(Game()); }

  // The state of the lock as another run takes it: a child process, under
  // another account when the tests run as root, so that file modes apply.
  TFile_Lock::State State_In_Another_Run(bool other_account) const {
    const pid_t child = ::fork();
    if (child == 0) {
      if (other_account && ::geteuid() == 0 &&
          (::setgid(Other_Account) != 0 || ::setuid(Other_Account) != 0))
        ::_exit(100);
      const TFile_Lock lock(Game());
      ::_exit(int(lock.Get_State()));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 100) << status;
    return TFile_Lock::State(WEXITSTATUS(status));
  }

  std::string m_root;
};

// A lock is taken only on a regular file reached without a link; anything
// else gives no lock, and what stands there is left as it is.
TEST_F(File_Lock_Test, OnlyARegularLockFileGivesTheLock) {
  const std::string elsewhere = m_root + "/elsewhere.txt";
  const struct {
    const char* what;
    std::function<void()> make;
    TFile_Lock::State state;
    fs::file_type left;
    const char* linked_bytes;  // of the file a link names; null: none
  } cases[] = {
      {"nothing", [] {}, TFile_Lock::State::Held, fs::file_type::regular, nullptr},
      {"a lock file", [&] { std::ofstream(Lock()) << ""; }, TFile_Lock::State::Held,
       fs::file_type::regular, nullptr},
      {"a folder", [&] { fs::create_directory(Lock()); }, TFile_Lock::State::Unavailable,
       fs::file_type::directory, nullptr},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(Lock().c_str(), 0644), 0); },
       TFile_Lock::State::Unavailable, fs::file_type::fifo, nullptr},
      {"a link to nothing", [&] { fs::create_symlink(elsewhere, Lock()); },
       TFile_Lock::State::Linked, fs::file_type::symlink, nullptr},
      {"a link to a file",
       [&] {
         std::ofstream(elsewhere) << "kept";
         fs::create_symlink(elsewhere, Lock());
       },
       TFile_Lock::State::Linked, fs::file_type::symlink, "kept"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    {
      const TFile_Lock lock(Game());
      EXPECT_EQ(lock.Get_State(), c.state);
    }
    EXPECT_EQ(fs::symlink_status(Lock()).type(), c.left);
    ASSERT_EQ(fs::exists(elsewhere), c.linked_bytes != nullptr) << "a link is never followed";
    if (c.linked_bytes) {
      std::ifstream in(elsewhere);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.linked_bytes);
    }
    fs::remove_all(Lock());
    fs::remove(elsewhere);
  }
}

// Another account's lock file, which this one may only read, still gives the
// lock, and a run holding it keeps the other out; where no lock file can be
// made, there is no lock.
TEST_F(File_Lock_Test, AnotherAccountsLockFileIsLockedReadOnly) {
  std::ofstream(Lock()) << "";
  fs::permissions(Lock(), fs::perms(0444));
  EXPECT_EQ(State_In_Another_Run(true), TFile_Lock::State::Held);
  {
    const TFile_Lock held(Game());
    ASSERT_EQ(held.Get_State(), TFile_Lock::State::Held);
    EXPECT_EQ(State_In_Another_Run(true), TFile_Lock::State::Busy);
  }
  fs::remove(Lock());
  fs::permissions(m_root, fs::perms(0555));
  EXPECT_EQ(State_In_Another_Run(true), TFile_Lock::State::Unavailable);
  EXPECT_FALSE(fs::exists(Lock()));
}

}  // namespace
