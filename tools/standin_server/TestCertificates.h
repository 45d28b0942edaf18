#pragma once

#include <memory>
#include <string>
#include <vector>

// A throw-away certificate authority and one server certificate it signed, written as PEM files into a
// fresh private temp folder that is removed again with the object. Keys are made fresh every time, so
// nothing secret is ever checked in.
//
//   auto certs = TestCertificates::Make({"127.0.0.1", "localhost"});
//   if (!certs) ...;            // error text in TestCertificates::LastError()
//   certs->CaPath();            // give this to the client as its CA bundle
//   certs->CertPath(); certs->KeyPath();  // give these to the server
class TestCertificates {
public:
    // Names are host names or IP addresses; each becomes a subject alternative name.
    static std::unique_ptr<TestCertificates> Make(const std::vector<std::string>& serverNames);
    // Same, but into an existing folder that is kept afterwards (for a server started by hand).
    static std::unique_ptr<TestCertificates> MakeIn(const std::string& folder,
                                                    const std::vector<std::string>& serverNames);
    static const std::string& LastError();

    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    const std::string& Folder() const { return _folder; }
    std::string CaPath() const { return _folder + "/ca.pem"; }
    std::string CertPath() const { return _folder + "/server.pem"; }
    std::string KeyPath() const { return _folder + "/server-key.pem"; }

private:
    TestCertificates(std::string folder, bool removeOnDestroy);
    bool Write(const std::vector<std::string>& serverNames);

    std::string _folder;
    bool _removeOnDestroy;
};
