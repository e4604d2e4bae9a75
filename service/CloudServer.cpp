/*
 * Answers the cloud-save requests by turning a query or form body into a map, checking the account
 * id, and reading or writing one record through the store. Both routes go through the same strict
 * parser and the same username check, so an id that can be uploaded can also be downloaded. The
 * handlers return at the first problem, and an upload reaches the store only after every check has
 * passed. Request handlers share just the store, which does its own locking. A port has to be
 * bound before the server is run.
 */
#include "CloudServer.h"

#include <cstdio>

namespace cloud {

namespace {

constexpr const char* RECORD_PATH = "/api/user/data";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Gives nothing for a broken escape instead of passing it through. "%4A" becomes 4 * 16 + 10 = 74,
// the letter J, while "%4" and "%zz" fail.
std::optional<std::string> decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] != '%') {
            out += text[i];
        } else {
            int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
            // Stays -1 when the first digit is bad or the text ends too soon, so the single test
            // below covers both digits.
            int low = high >= 0 ? hexValue(text[i + 2]) : -1;
            if (low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return out;
}

void answer(httplib::Response& response, int status, const std::string& json) {
    response.status = status;
    response.set_content(json, "application/json");
}

// The reason passes through jsonString, so quotes in it can't break the JSON.
void refuse(httplib::Response& response, int status, const char* why) {
    answer(response, status, "{\"error\":" + jsonString(why) + "}");
}

const char* reason(int status) {
    switch (status) {
        case 400:
            return "bad request";
        case 404:
            return "no such resource";
        case 413:
            return "request too large";
        default:
            return "refused";
    }
}

/// The account id of a request, or the reason it has none that will do.
const char* accountProblem(const std::map<std::string, std::string>& form) {
    // Works on the decoded form, so the limit counts real bytes, not their percent-encoded length.
    // A null result means the id will do.
    auto found = form.find("username");
    if (found == form.end() || found->second.empty()) return "no username";
    if (found->second.size() > MAX_USERNAME_BYTES) return "username too long";
    return nullptr;
}

}  // namespace

// Empty text gives an empty map, not a failure, and stray separators as in "a=1&&b=2" are skipped.
std::optional<std::map<std::string, std::string>> parseForm(std::string_view text) {
    std::map<std::string, std::string> form;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        // After the last part this lies one past the size, which ends the loop.
        start = end + 1;
        if (part.empty()) continue;
        // Only the first "=" splits, so "k=a=b" gives k the value "a=b".
        size_t equals = part.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        auto key = decode(part.substr(0, equals));
        auto value = decode(part.substr(equals + 1));
        // Keys are compared after decoding, so "a=1&%61=2" counts as a repeated key and is
        // refused.
        if (!key || !value || !form.emplace(std::move(*key), std::move(*value)).second) return std::nullopt;
    }
    return form;
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    out.reserve(text.size() + 2);
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + '"';
}

// The store is kept by reference and must outlive the server.
CloudServer::CloudServer(SaveStore& store, bool logRequests) : store_(store) {
    server_.set_payload_max_length(MAX_BODY_BYTES);
    server_.Get(RECORD_PATH, [this](const httplib::Request& q, httplib::Response& r) { download(q, r); });
    // The body is read here rather than by the library, whose own form parsing stops at 8 KB.
    server_.Post(RECORD_PATH,
                 [this](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& read) {
                     std::string body;
                     bool tooLarge = false;
                     bool whole = read([&](const char* data, size_t size) {
                         // Tested before appending, so the buffer never grows past the limit;
                         // returning false stops the reading.
                         tooLarge = body.size() + size > MAX_BODY_BYTES;
                         if (!tooLarge) body.append(data, size);
                         return !tooLarge;
                     });
                     // Comes before the test for a short body, because stopping the read makes it
                     // report failure too, and the client would get 400 instead of 413.
                     if (tooLarge || response.status == 413) return refuse(response, 413, "request too large");
                     if (!whole) return refuse(response, 400, "body cut short");
                     upload(body, response);
                 });
    // Answers the library makes on its own (404, 413, 400) get a body in the same form.
    server_.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // Refusals made by the handlers already have a body and keep their own wording.
        if (response.body.empty()) refuse(response, response.status, reason(response.status));
    });
    // Method, path and status only: the query and the body carry account ids and records.
    if (logRequests) {
        server_.set_logger([](const httplib::Request& request, const httplib::Response& response) {
            std::fprintf(stderr, "%s %s %d\n", request.method.c_str(), request.path.c_str(), response.status);
        });
    }
}

int CloudServer::bind(const std::string& host, int port) {
    if (port == 0) return server_.bind_to_any_port(host);
    return server_.bind_to_port(host, port) ? port : -1;
}

bool CloudServer::run() { return server_.listen_after_bind(); }

void CloudServer::download(const httplib::Request& request, httplib::Response& response) {
    size_t question = request.target.find('?');
    // Parses the raw target so that the query obeys the same rules as a form body. Without a "?"
    // the form is empty and the answer is "no username".
    auto form = parseForm(question == std::string::npos ? "" : std::string_view(request.target).substr(question + 1));
    if (!form) return refuse(response, 400, "malformed query");
    if (const char* problem = accountProblem(*form)) return refuse(response, 400, problem);
    std::optional<std::string> data;
    // Fails only when the read itself fails; an account without a record gets 200 and an empty
    // string.
    if (!store_.get(form->at("username"), data)) return refuse(response, 500, "the records can't be read");
    // The record goes last, so the game finds its end right before the closing quote and brace.
    answer(response, 200, "{\"data\":" + jsonString(data.value_or("")) + "}");
}

void CloudServer::upload(const std::string& body, httplib::Response& response) {
    auto form = parseForm(body);
    if (!form) return refuse(response, 400, "malformed form body");
    if (const char* problem = accountProblem(*form)) return refuse(response, 400, problem);
    auto data = form->find("data");
    // A missing field is refused, but "data=" is accepted and replaces the record with an empty
    // one.
    if (data == form->end()) return refuse(response, 400, "no data");
    // Measures the decoded record; the limit on the body allows for encoding and is about three
    // times larger.
    if (data->second.size() > MAX_RECORD_BYTES) return refuse(response, 413, "record too large");
    if (!store_.put(form->at("username"), data->second)) return refuse(response, 500, "the record can't be stored");
    answer(response, 200, "{\"stored\":true}");
}

}  // namespace cloud
