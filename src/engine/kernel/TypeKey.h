#pragma once

namespace engine {

// A key that is the same for every use of one type and different for any other type.
template <class T>
const void* TypeKey() {
    static const char key = 0;
    return &key;
}

}  // namespace engine
