// Test main for saving into read-only folders. Root writes into any folder, so
// run as root (as CI does) this binary first becomes the unprivileged user
// "nobody" and only then sets up Qt; the tests themselves stay the same.
#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "test_run.h"

namespace {
constexpr uid_t NobodyId = 65534;

void DropRootPrivileges() {
  if (geteuid() != 0) return;
  if (setgroups(0, nullptr) != 0 || setgid(NobodyId) != 0 || setuid(NobodyId) != 0) {
    std::perror("could not become an unprivileged user");
    return;  // the read-only cases then skip themselves
  }
  // A runtime folder made by root is no longer ours; the set-up makes a new one.
  unsetenv("XDG_RUNTIME_DIR");
}
}  // namespace

int main(int argc, char** argv) {
  DropRootPrivileges();
  return RunPentaroTests(argc, argv);
}
