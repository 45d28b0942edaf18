#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

// The readable, namespace-qualified name of a type, e.g. "PoolManager" or "engine::GameObject".
template <typename T>
std::string TypeName() {
    const char* mangled = typeid(T).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return (status == 0 && readable) ? std::string(readable.get()) : std::string(mangled);
}

}  // namespace engine
