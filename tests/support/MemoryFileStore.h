#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/FileStore.h"

namespace support {

// Data files in memory, with faults to inject. A "change" is a Write, Rename or Remove.
class MemoryFileStore : public engine::FileStore {
public:
    std::optional<std::string> Read(std::string_view name) const override;
    std::optional<std::string> ReadAtMost(std::string_view name, std::size_t maxBytes) const override;
    bool Exists(std::string_view name) const override;
    bool Write(std::string_view name, std::string_view bytes) override;
    bool Rename(std::string_view from, std::string_view to) override;
    bool Remove(std::string_view name) override;

    // The next Write fails, leaving the first half of its bytes in the file (a disk that filled up).
    void FailNextWrite() { FailNextWriteKeeping(kHalf); }
    // A short write: the next Write keeps only its first `keptBytes` bytes and reports failure.
    void FailNextWriteKeeping(std::size_t keptBytes) { _nextWriteKeeps = keptBytes; }
    // The next Rename fails and changes nothing.
    void FailNextRename() { _nextRename = RenameFault::Refused; }
    // The next Rename takes effect but reports failure, as when flushing the folder fails afterwards.
    void FailNextRenameAfterItTookEffect() { _nextRename = RenameFault::TookEffect; }
    // The change `changesFromNow` from now fails the way it does on a real disk, and the process
    // goes on: a Write keeps half its bytes, a Rename or Remove takes effect but reports failure.
    void FailAtChange(int changesFromNow) { _failCountdown = changesFromNow < 0 ? 0 : changesFromNow; }
    // True while the failure FailAtChange planned has not happened yet.
    bool FailurePending() const { return _failCountdown >= 0; }
    // The power goes during the change `changesFromNow` from now (0: the next one): a Write keeps
    // only the first half of its bytes, a Rename or Remove does nothing. Until Restart every later
    // change fails too, as the process is gone; what was stored before stays.
    void CrashAtChange(int changesFromNow);
    bool Crashed() const { return _crashed; }
    // The next run starts on whatever the crash left.
    void Restart();

    // Sets a file directly, faults aside (e.g. a damaged file or a stray temporary one).
    void Put(std::string_view name, std::string_view bytes);
    std::vector<std::string> Names() const;
    // Changes attempted so far, failed ones included.
    int ChangeCount() const { return _changeCount; }
    // Bytes handed out by reads so far.
    std::size_t BytesRead() const { return _bytesRead; }

private:
    static constexpr std::size_t kHalf = static_cast<std::size_t>(-1);
    static constexpr std::size_t kNoFault = static_cast<std::size_t>(-2);
    enum class RenameFault { None, Refused, TookEffect };

    // Counts the change; false when it must fail because of a crash (now or earlier).
    bool Survives();
    // True when this change is the one FailAtChange picked.
    bool FailsNow();

    std::map<std::string, std::string, std::less<>> _files;
    std::size_t _nextWriteKeeps = kNoFault;
    RenameFault _nextRename = RenameFault::None;
    int _failCountdown = -1;  // negative: no failure planned
    mutable std::size_t _bytesRead = 0;
    int _crashCountdown = -1;  // negative: no crash planned
    bool _crashed = false;
    int _changeCount = 0;
};

}  // namespace support
