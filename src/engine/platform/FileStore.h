#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Files in the application's data folder, named by a plain file name (no folders, no "..").
// One leading "/" is allowed and means the data folder itself: "/save.dat" is "save.dat".
class FileStore {
public:
    virtual ~FileStore() = default;

    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    // Like Read, but a file larger than `maxBytes` reads as nothing. Stores that can tell a file's
    // size first override it, so that an oversized file is never read whole.
    virtual std::optional<std::string> ReadAtMost(std::string_view name, std::size_t maxBytes) const;
    virtual bool Exists(std::string_view name) const = 0;
    // Writes the whole file and flushes it to disk before returning; false on any failure.
    virtual bool Write(std::string_view name, std::string_view bytes) = 0;
    // Replaces `to` by `from` in one step: a crash leaves one or the other, never neither. A rename
    // that took effect reports success even when making it durable failed afterwards.
    virtual bool Rename(std::string_view from, std::string_view to) = 0;
    // Removing a file that is not there succeeds.
    virtual bool Remove(std::string_view name) = 0;
    // Write to a temporary file beside it, then rename over `name`.
    bool WriteAtomic(std::string_view name, std::string_view bytes);
    // Rename, except that a rename reported as failed still counts as done when it took effect:
    // `from` is gone and `to` holds `bytes`, the content `from` had.
    bool RenameHolding(std::string_view from, std::string_view to, std::string_view bytes);

    // The file name inside the data folder, or nothing when `name` is not a plain name.
    static std::optional<std::string> PlainName(std::string_view name);
};

}  // namespace engine
