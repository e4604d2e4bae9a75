#pragma once
// The cloud save's two requests to the game's web service: the download at game start, with the decision
// whether the cloud copy replaces the local progress, and the upload of the local progress after changes.
//
//   GET  http://HOST/api/user/data?username=ID            reply {"data":"RECORD"}, "" for no record
//   POST http://HOST/api/user/data  username=ID&data=RECORD (form body, values percent-encoded)
//
// The record is MergeGameData's (board text with its quotes as underscores, then the comma-ended fields).
// The cloud copy wins when its (witch level, crown level, experience) is greater than the local one, or
// whenever the account has changed ("Duplicated"); then the board file is replaced (only by a state object
// that parses, atomically) and the fields are restored in one commit.
//
// Uploads are held back while the progress kept here can't be known to be this account's: with cloud play
// on, until a download for the account has succeeded in this process; with cloud play off, while the
// account has changed since the progress was made. So one account's progress never lands under another's
// id, and a fresh install never overwrites a good cloud copy. A held upload is only logged.
//
// Replies arrive on the engine thread, where everything here runs. The game never waits for the network;
// the HTTP client gives up after `timeoutSeconds`, so the splash never hangs.

#include <cstddef>
#include <string>
#include <string_view>

class CloudSave {
public:
    static constexpr const char* PATH = "/api/user/data";
    static constexpr const char* DEFAULT_ADDRESS = "127.0.0.1:3000";
    static constexpr const char* DOWNLOAD_TAG = "GET test2";
    static constexpr const char* UPLOAD_TAG = "POST test2";
    /// The longest download reply taken: the service's one record, escaped, with room to spare.
    static constexpr size_t MAX_REPLY_BYTES = 8 << 20;

    /// Seconds a request may take, its wait in the queue included (a test may shorten it).
    static inline float timeoutSeconds = 10;

    /// "host:port" of the service: HOOFHAVEN_CLOUD when set, else DEFAULT_ADDRESS.
    static std::string serviceAddress();

    /// Asks for the account's cloud copy; returns at once. The reply's handling ends with g_downloadFinish
    /// set, whatever the outcome (also when the request can't be sent).
    static void download(const std::string& account);
    /// Sends the record under the account unless uploads are held (see above); returns at once. The reply
    /// is only logged. False when nothing was sent.
    static bool upload(const std::string& account, const std::string& record);

    /// The download decision on a successful reply's body: restores the cloud copy when it wins. False when
    /// the body is no reply of the service or its record is broken (nothing changes then).
    static bool applyDownload(std::string_view body);

    /// A record's crown level (field 6) and experience (field 7) into the references; returns its witch
    /// level, the field ended by the first end marker (`,"}`) after field 7's start. With fewer than eight
    /// fields crown and experience become 0; without a record or an end marker the witch level is 1.
    static int getCrownAndExp(const char* record, int& crown, int& exp);

    /// Whether an upload under the account would be sent now.
    static bool uploadsAllowed(const std::string& account);
    /// The account whose download succeeded in this process (empty for none); a test starts afresh.
    static const std::string& syncedAccount();
    static void resetForTest();
};
