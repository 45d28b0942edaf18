/*
 * Makes a uniquely named folder for a test and deletes it afterwards.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <system_error>

namespace support {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tollvale-test-XXXXXX").string();
    // Replaces the X's in the string itself; on failure the path stays empty and the destructor
    // removes nothing.
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
        return;
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    if (!_path.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
}

}  // namespace support
