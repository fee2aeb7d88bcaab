/*
 * Lets the shopper play on a data directory that has been made unfit for writing, and checks that
 * its files stay the same. The spoiling happens in a child process, because the file size limit
 * and the dropped capability belong to a process and end with it. File permissions outlast the
 * child, so the parent restores them before it compares.
 */
#include "engine/core/Error.hpp"
#include "engine/core/Files.hpp"
#include "soak/Checks.hpp"
#include "soak/Fork.hpp"
#include "soak/Shopper.hpp"
#include "support/TempDirectory.hpp"

#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace soak {
namespace {

namespace fs = std::filesystem;

/// As on a disk that fills up, a file can be made and begun, and then the write fails.
void leaveLittleRoom(const fs::path& /*data*/) {
    constexpr rlimit kFewBytes{10, 10};
    // By default the signal for passing the limit kills the process; ignored, it leaves the write
    // to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    engine::ensure(setrlimit(RLIMIT_FSIZE, &kFewBytes) == 0, "cannot limit the size of files");
}

void setWritable(const fs::path& data, bool isWritable) {
    const auto change = isWritable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(data, fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        fs::permissions(entry, fs::perms::owner_write, change);
    }
}

/// Permissions do not bind root until it gives up the capability to override them.
void forbidWriting(const fs::path& data) {
    setWritable(data, false);
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities{};
    // Reads the current sets first, so that writing them back clears one bit and keeps the rest.
    // The header's pid is 0, which means the calling thread.
    syscall(SYS_capget, &header, capabilities.data());
    capabilities[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    engine::ensure(syscall(SYS_capset, &header, capabilities.data()) == 0,
                   "cannot give up a capability");
}

std::map<fs::path, std::string> filesIn(const fs::path& data) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.is_regular_file()) {
            files[entry] = engine::readFile(entry).value();
        }
    }
    return files;
}

void survive(std::string_view disk, const std::function<void(const fs::path&)>& spoil) {
    const test::TempDirectory directory;
    const fs::path& data = directory.path();
    plantSavings(data);
    const auto before = filesIn(data);

    const Ending ending = inChildProcess([&] {
        spoil(data);
        earnAndSpend(data);
    });
    // Without write permission on the directory, an ordinary user could not delete its files
    // afterwards either.
    setWritable(data, true);
    // A leftover temporary file counts as a difference too, as the maps compare names as well as
    // contents.
    engine::ensure(ending == Ending::Finished && filesIn(data) == before,
                   fmt::format("the files did not stay as they were on a {} disk", disk));
    fmt::print("{} disk: played to the end, and all {} files are as they were\n", disk,
               before.size());
}

} // namespace

void surviveBadDisks() {
    survive("full", leaveLittleRoom);
    survive("read-only", forbidWriting);
}

} // namespace soak
