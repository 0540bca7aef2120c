/*
 * Runs GETs on one curl multi handle shared by the whole process. get() creates the client on
 * first use and starts a transfer; poll() then drives the transfers and passes each result to its
 * Request. Completion, cancelling and shutdown all go through end(), so a started transfer
 * finishes its request once. The caller and the transfer share ownership of the Request, which
 * therefore outlives a caller that lets go of it early.
 */
#include "engine/net/Http.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace eng::net {

// The one curl multi handle of the process and the transfers it runs.
class HttpClient {
public:
    static HttpClient& instance() {
        if (!current()) current() = std::unique_ptr<HttpClient>(new HttpClient);
        return *current();
    }
    // Null until the first get() and after release(), so polling or cancelling never starts curl
    // just to find nothing to do.
    static HttpClient* existing() { return current().get(); }
    static void release() { current().reset(); }

    ~HttpClient() {
        // Runs while multi_ still exists, since members are destroyed only after this body; end()
        // needs the multi handle to detach from.
        for (auto& t : transfers_) end(*t, 0, "shut down");
    }

    std::shared_ptr<Request> start(std::string url, const RequestOptions& options) {
        std::shared_ptr<Request> request(new Request(std::move(url)));
        auto transfer = std::make_unique<Transfer>();
        transfer->request = request;
        transfer->easy.reset(curl_easy_init());
        // A null multi_ means that curl's setup failed. The caller still gets a request, already
        // done, so the result needs no null check.
        if (!multi_ || !transfer->easy) {
            request->finish(0, {}, "cannot start a request");
            return request;
        }
        CURL* e = transfer->easy.get();
        curl_easy_setopt(e, CURLOPT_URL, request->url().c_str());
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        // Time-outs must not raise signals in a program with other threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
        // Refuses a declared length over the cap before the body arrives; the write callback
        // catches bodies of unknown length.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
        // Curl keeps raw pointers to the Transfer and its error buffer. The Transfer lives on the
        // heap, so they stay valid when it moves into transfers_ or that vector grows.
        curl_easy_setopt(e, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, transfer->errorText);
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Bowstring");
        if (curl_multi_add_handle(multi_.get(), e) != CURLM_OK) {
            request->finish(0, {}, "cannot start a request");
            return request;
        }
        transfers_.push_back(std::move(transfer));
        return request;
    }

    void poll() {
        if (transfers_.empty()) return;
        int running = 0;
        curl_multi_perform(multi_.get(), &running);
        // A message dies with its handle: collect them all before ending any transfer.
        std::vector<std::pair<CURL*, CURLcode>> ended;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_.get(), &left)) {
            if (msg->msg == CURLMSG_DONE) ended.emplace_back(msg->easy_handle, msg->data.result);
        }
        for (auto [easy, result] : ended) {
            auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                   [easy = easy](auto& t) { return t->easy.get() == easy; });
            // The handle is looked up afresh for each message because erasing shifts the vector
            // and invalidates iterators.
            if (it == transfers_.end()) continue;
            // Stays 0 when no response came, as after a failed connection. A transfer that breaks
            // off after its headers keeps the real status beside its error.
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            end(**it, static_cast<int>(status), describe(**it, result));
            transfers_.erase(it);
        }
    }

    void cancel(const Request& request) {
        // Matches by address, so two requests for the same URL are cancelled separately.
        auto it = std::find_if(transfers_.begin(), transfers_.end(),
                               [&](auto& t) { return t->request.get() == &request; });
        if (it == transfers_.end()) return;
        end(**it, 0, "cancelled");
        transfers_.erase(it);
    }

private:
    struct EasyCleanup {
        void operator()(CURL* e) const { curl_easy_cleanup(e); }
    };
    struct MultiCleanup {
        void operator()(CURLM* m) const { curl_multi_cleanup(m); }
    };
    struct Transfer {
        std::unique_ptr<CURL, EasyCleanup> easy;
        std::shared_ptr<Request> request;
        std::string body;
        bool tooLarge = false;
        char errorText[CURL_ERROR_SIZE] = {};

        static std::size_t write(char* data, std::size_t size, std::size_t count, void* user) {
            auto* t = static_cast<Transfer*>(user);
            const std::size_t bytes = size * count;
            // A body of exactly 65,536 bytes passes; 65,000 held plus 1,000 new is refused whole.
            // The flag is needed because curl reports the abort only as a write error.
            if (t->body.size() + bytes > kMaxBodyBytes) {
                t->tooLarge = true;
                return 0;  // aborts the transfer
            }
            t->body.append(data, bytes);
            return bytes;
        }
    };

    static std::unique_ptr<HttpClient>& current() {
        static std::unique_ptr<HttpClient> client;
        return client;
    }

    HttpClient() {
        // The static makes global setup run once per process, even when a new client is created
        // after a shutdown.
        static const bool libraryReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (libraryReady) multi_.reset(curl_multi_init());
    }

    // An empty result means success, and end() relies on that to decide whether to keep the body.
    // Curl's detailed text is preferred, with the generic text for the code as fallback.
    static std::string describe(const Transfer& t, CURLcode result) {
        if (result == CURLE_OK) return {};
        if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) return "body too large";
        return t.errorText[0] ? t.errorText : curl_easy_strerror(result);
    }

    // Detaches the transfer from the multi handle and hands its result to the request.
    void end(Transfer& t, int status, std::string error) {
        // Must come before the Transfer is erased, because curl wants an easy handle out of its
        // multi handle before it is cleaned up.
        curl_multi_remove_handle(multi_.get(), t.easy.get());
        // A partial body is dropped on failure, so readers never see half an answer.
        std::string body = error.empty() ? std::move(t.body) : std::string();
        t.request->finish(status, std::move(body), std::move(error));
    }

    // Declared before transfers_ so that it is destroyed after them: easy handles go first, then
    // the multi handle.
    std::unique_ptr<CURLM, MultiCleanup> multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

void Request::finish(int status, std::string body, std::string error) {
    done_ = true;
    status_ = status;
    body_ = std::move(body);
    error_ = std::move(error);
}

void Request::cancel() {
    if (done_) return;
    if (HttpClient* client = HttpClient::existing()) client->cancel(*this);
}

std::shared_ptr<Request> get(std::string url, RequestOptions options) {
    return HttpClient::instance().start(std::move(url), options);
}

void poll() {
    if (HttpClient* client = HttpClient::existing()) client->poll();
}

// A later get() creates a fresh client.
void shutdown() { HttpClient::release(); }

}  // namespace eng::net
