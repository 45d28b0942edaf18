/*
 * Holds one process-wide client pointer, null until Install and never deleted here.
 */
#include "engine/HttpClient.h"

namespace engine {
namespace {
HttpClient*& Slot() {
    static HttpClient* client = nullptr;
    return client;
}
}  // namespace

HttpClient* HttpClient::Installed() { return Slot(); }

void HttpClient::Install(HttpClient* client) { Slot() = client; }

}  // namespace engine
