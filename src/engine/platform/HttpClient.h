#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// HTTPS form posts that never block a frame.
//
//   HttpClient::PostRequest request{"https://host/path", {{"mode", "x"}, {"body", "{}"}}, caBundle, 10s};
//   std::unique_ptr<HttpClient::Transfer> transfer = client.StartPost(std::move(request));
//   // once a frame:
//   if (transfer->Poll()) {
//       if (!transfer->TransportError().empty()) { /* no usable reply */ }
//       else { transfer->Status(); transfer->Body(); }
//   }
//
// Only https addresses are accepted, the server's certificate and host name are always verified, and
// every field name and value is URL-encoded. Fields and bodies are never logged by any implementation.
// Destroying a transfer abandons it.
class HttpClient {
public:
    struct FormField {
        std::string name;
        std::string value;
    };

    struct PostRequest {
        std::string url;
        std::vector<FormField> fields;  // sent in this order
        // PEM file of the trusted certificate authorities; empty trusts the system's own.
        std::string caBundlePath;
        // The whole transfer, connection included, must end within this.
        std::chrono::milliseconds timeout{std::chrono::seconds(10)};
    };

    class Transfer {
    public:
        virtual ~Transfer() = default;
        // Moves the transfer on without waiting; true once it has ended (and from then on).
        virtual bool Poll() = 0;
        virtual bool Done() const = 0;
        // Empty when a reply was read in full; otherwise a short reason that carries no field or body.
        virtual const std::string& TransportError() const = 0;
        // The reply's HTTP status, 0 when none was read.
        virtual long Status() const = 0;
        virtual const std::string& Body() const = 0;
    };

    virtual ~HttpClient() = default;
    virtual std::unique_ptr<Transfer> StartPost(PostRequest request) = 0;

    // The client the game's requests use; null until the application (or a test) installs one.
    // The holder does not own it. Install returns the client it replaces, so that it can be put back.
    static HttpClient* Installed();
    static HttpClient* Install(HttpClient* client);
};

}  // namespace engine
