/*
 * Keeps the one process-wide client pointer in a function-local static, so it is ready whenever it
 * is first asked for.
 */
#include "engine/platform/HttpClient.h"

namespace engine {
namespace {
HttpClient*& Slot() {
    static HttpClient* client = nullptr;
    return client;
}
}  // namespace

HttpClient* HttpClient::Installed() {
    return Slot();
}

HttpClient* HttpClient::Install(HttpClient* client) {
    HttpClient* previous = Slot();
    Slot() = client;
    return previous;
}

}  // namespace engine
