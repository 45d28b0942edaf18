#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/FileStore.h"

namespace support {

// Data files in memory, with faults to inject. A "change" is a Write, Rename or Remove.
class MemoryFileStore : public engine::FileStore {
public:
    std::optional<std::string> Read(std::string_view name) const override;
    bool Exists(std::string_view name) const override;
    bool Write(std::string_view name, std::string_view bytes) override;
    bool Rename(std::string_view from, std::string_view to) override;
    bool Remove(std::string_view name) override;

    // The next Write fails, leaving the first half of its bytes in the file (a disk that filled up).
    void FailNextWrite() { _failNextWrite = true; }
    // The next Rename fails and changes nothing.
    void FailNextRename() { _failNextRename = true; }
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

private:
    // Counts the change; false when it must fail because of a crash (now or earlier).
    bool Survives();

    std::map<std::string, std::string, std::less<>> _files;
    bool _failNextWrite = false;
    bool _failNextRename = false;
    int _crashCountdown = -1;  // negative: no crash planned
    bool _crashed = false;
    int _changeCount = 0;
};

}  // namespace support
