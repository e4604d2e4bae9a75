#pragma once
// The cloud-save protocol over HTTP:
//   GET  /api/user/data?username=ID        200 {"data":"RECORD"}, the record as stored ("" for none)
//   POST /api/user/data  username=ID&data=RECORD (form body)   200 once the record is committed
// A malformed request gets 400, one too large 413, an unknown path 404; none of them changes anything.
// There is no authentication: whoever reaches the port can read and replace any account's record.

#include <httplib.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "SaveStore.h"

namespace cloud {

/// The largest record taken: a full board file and the player's fields come to about 160 KB.
constexpr size_t MAX_RECORD_BYTES = 1 << 20;
constexpr size_t MAX_USERNAME_BYTES = 256;
/// Percent-encoding may triple the record.
constexpr size_t MAX_BODY_BYTES = 3 * (MAX_RECORD_BYTES + MAX_USERNAME_BYTES) + 64;

class CloudServer {
public:
    /// `logRequests`: a line on standard error per request (method, path, status; never ids or records).
    explicit CloudServer(SaveStore& store, bool logRequests = true);
    /// Binds to host:port (port 0: any free one). The port bound, or -1.
    int bind(const std::string& host, int port);
    /// Serves on the bound port until `stop`; false when it couldn't serve.
    bool run();
    /// From any thread: ends `run` once the requests being served have their answers.
    void stop() { server_.stop(); }
    bool isRunning() const { return server_.is_running(); }

private:
    void download(const httplib::Request& request, httplib::Response& response);
    void upload(const std::string& body, httplib::Response& response);

    SaveStore& store_;
    httplib::Server server_;
};

/// Splits "k=v&k=v" with strict percent-decoding ("+" is a space). Nothing when malformed: a bad escape,
/// a part without "=", or a key given twice.
std::optional<std::map<std::string, std::string>> parseForm(std::string_view text);
/// The text as a JSON string literal, quotes included.
std::string jsonString(std::string_view text);

}  // namespace cloud
