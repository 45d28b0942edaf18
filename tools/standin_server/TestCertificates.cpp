/*
 * Make and MakeIn settle on a folder, then Write creates two key pairs, a self-signed authority
 * and a server certificate signed by it, and stores them as PEM files. A client that is given the
 * authority's certificate can then verify the server's. The authority's key is never written, so
 * nothing more can be signed with it once Write returns. Failures give a null result and leave
 * their reason in one text shared by all instances.
 */
#include "TestCertificates.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// A later success does not clear the text, so it tells something only right after a failure.
std::string& ErrorText() {
    static std::string text;
    return text;
}

// These deleters let each early return below release its OpenSSL objects.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;

// `value` uses OpenSSL's configuration syntax. The context names issuer and subject because "hash"
// is computed from the subject's public key and "keyid" is read from the issuer's certificate, so
// both must be in place before the call.
bool AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!extension) return false;
    // X509_add_ext stores a copy, placed last by -1, so the extension made here is freed whether
    // or not that worked.
    const bool ok = X509_add_ext(cert, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return ok;
}

bool SetRandomSerial(X509* cert) {
    BIGNUM* number = BN_new();
    if (!number) return false;
    // The number is written straight into the certificate's own serial field. A random one keeps
    // certificates of separate runs apart, although the authority's name is the same in each.
    bool ok = BN_rand(number, 64, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
              BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert)) != nullptr;
    BN_free(number);
    return ok;
}

// A certificate for `key` named `commonName`, signed by `issuerKey` (itself when issuer is null).
CertPtr MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                        const std::string& altNames) {
    CertPtr cert(X509_new());
    if (!cert) return nullptr;
    X509* self = cert.get();
    X509* signer = issuer ? issuer : self;
    // Version 2 stands for X.509 v3, which extensions need. Validity starts an hour back, so a
    // slightly slow clock does not reject the certificate, and ends 30 days ahead. The subject
    // must be set before the issuer name, which a self-signed certificate copies from itself.
    bool ok = X509_set_version(self, 2) == 1 && SetRandomSerial(self) &&
              X509_gmtime_adj(X509_getm_notBefore(self), -3600) != nullptr &&
              X509_gmtime_adj(X509_getm_notAfter(self), 30L * 24 * 3600) != nullptr &&
              X509_set_pubkey(self, key) == 1 &&
              X509_NAME_add_entry_by_txt(X509_get_subject_name(self), "CN", MBSTRING_UTF8,
                                         reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0) == 1 &&
              X509_set_issuer_name(self, X509_get_subject_name(signer)) == 1;
    if (ok && !issuer) {
        // The order matters here: the authority is its own issuer, so its subject key identifier
        // must exist before the authority key identifier can refer to it.
        ok = AddExtension(self, signer, NID_basic_constraints, "critical,CA:TRUE") &&
             AddExtension(self, signer, NID_key_usage, "critical,keyCertSign,cRLSign") &&
             AddExtension(self, signer, NID_subject_key_identifier, "hash") &&
             AddExtension(self, signer, NID_authority_key_identifier, "keyid:always");
    } else if (ok) {
        ok = AddExtension(self, signer, NID_basic_constraints, "critical,CA:FALSE") &&
             AddExtension(self, signer, NID_key_usage, "critical,digitalSignature,keyEncipherment") &&
             AddExtension(self, signer, NID_ext_key_usage, "serverAuth") &&
             AddExtension(self, signer, NID_subject_key_identifier, "hash") &&
             AddExtension(self, signer, NID_authority_key_identifier, "keyid:always") &&
             (altNames.empty() || AddExtension(self, signer, NID_subject_alt_name, altNames.c_str()));
    }
    // Signing comes last because the signature covers everything set above. X509_sign returns the
    // signature's size, hence the test for more than zero.
    if (ok) ok = X509_sign(self, issuerKey, EVP_sha256()) > 0;
    if (!ok) return nullptr;
    return cert;
}

std::string AltNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        unsigned char address[16];
        const bool isIp =
            inet_pton(AF_INET, name.c_str(), address) == 1 || inet_pton(AF_INET6, name.c_str(), address) == 1;
        if (!out.empty()) out += ',';
        out += (isIp ? "IP:" : "DNS:") + name;
    }
    return out;
}

// Opens for writing with owner-only access, since one of the files is a private key.
FILE* OpenPrivate(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    FILE* file = ::fdopen(fd, "w");
    // Once fdopen succeeds, fclose closes the descriptor too; only a failed fdopen leaves it to be
    // closed here.
    if (!file) ::close(fd);
    return file;
}

bool WriteCert(const std::string& path, X509* cert) {
    FILE* file = OpenPrivate(path);
    if (!file) return false;
    const bool ok = PEM_write_X509(file, cert) == 1;
    // fclose is called first so that it runs even after a failed write. Its result counts because
    // buffered data may reach the disk only then.
    return std::fclose(file) == 0 && ok;
}

bool WriteKey(const std::string& path, EVP_PKEY* key) {
    FILE* file = OpenPrivate(path);
    if (!file) return false;
    // No cipher is given, so the key is stored unencrypted and loads without a passphrase.
    const bool ok = PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    return std::fclose(file) == 0 && ok;
}

}  // namespace

TestCertificates::TestCertificates(std::string folder, bool removeOnDestroy)
    : _folder(std::move(folder)), _removeOnDestroy(removeOnDestroy) {}

TestCertificates::~TestCertificates() {
    // Only folders that Make created are removed; one named by the caller through MakeIn is kept.
    if (!_removeOnDestroy || _folder.empty()) return;
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(_folder, ignored);
}

const std::string& TestCertificates::LastError() {
    return ErrorText();
}

std::unique_ptr<TestCertificates> TestCertificates::Make(const std::vector<std::string>& serverNames) {
    const char* tmp = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp. mkdtemp replaces the X characters in place, so
    // `pattern` then holds the real folder name.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tollvale-certs-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        ErrorText() = "could not make a temp folder for the test certificates";
        return nullptr;
    }
    // Created before Write, so that when writing fails its destructor removes the folder again.
    std::unique_ptr<TestCertificates> certs(new TestCertificates(pattern, true));
    if (!certs->Write(serverNames)) return nullptr;
    return certs;
}

std::unique_ptr<TestCertificates> TestCertificates::MakeIn(const std::string& folder,
                                                           const std::vector<std::string>& serverNames) {
    std::error_code error;
    // A folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        ErrorText() = "could not create the certificate folder " + folder;
        return nullptr;
    }
    std::unique_ptr<TestCertificates> certs(new TestCertificates(folder, false));
    if (!certs->Write(serverNames)) return nullptr;
    return certs;
}

bool TestCertificates::Write(const std::vector<std::string>& serverNames) {
    KeyPtr caKey(EVP_EC_gen("P-256"));
    KeyPtr serverKey(EVP_EC_gen("P-256"));
    if (!caKey || !serverKey) {
        ErrorText() = "could not make test keys";
        return false;
    }
    CertPtr ca = MakeCertificate(caKey.get(), "Tollvale test authority", nullptr, caKey.get(), {});
    // The first name also serves as the common name. With no names it is "server", and the
    // certificate gets no alternative names.
    CertPtr server = ca ? MakeCertificate(serverKey.get(), serverNames.empty() ? "server" : serverNames[0].c_str(),
                                          ca.get(), caKey.get(), AltNames(serverNames))
                        : nullptr;
    if (!ca || !server) {
        ErrorText() = "could not make test certificates";
        return false;
    }
    // Stops at the first file that fails, so files written before it may remain in a folder given
    // to MakeIn.
    if (!WriteCert(CaPath(), ca.get()) || !WriteCert(CertPath(), server.get()) ||
        !WriteKey(KeyPath(), serverKey.get())) {
        ErrorText() = "could not write the test certificates into " + _folder;
        return false;
    }
    return true;
}
