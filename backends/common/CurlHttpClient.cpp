/*
 * Runs GET requests concurrently on one worker thread that owns the running transfers. Callers put
 * requests in a queue under the mutex and wake the worker, which takes the queue, drives libcurl
 * and calls each request back as it ends. The plain get adds a hop through the poster to that
 * callback. Shutdown sets the stop flag, joins the worker and only then frees the multi handle
 * they share.
 */
#include "backends/common/CurlHttpClient.hpp"

#include <curl/curl.h>

#include <memory>
#include <vector>

namespace backends {

namespace {

// libcurl's global state, set up once for the process and torn down after
// the last client that could use it.
void initCurlOnce() {
    // Finishes construction inside the first client's constructor, so even a client with static
    // lifetime is destroyed before this is.
    struct Global {
        Global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Global() { curl_global_cleanup(); }
    };
    static Global global;
}

// One running request. libcurl keeps pointers to this object and its error buffer, so it lives on
// the heap and must not move while its handle is in use.
struct Transfer {
    CURL* easy = nullptr;
    std::string url;
    CurlHttpClient::WorkerDone done;
    std::string body;
    std::size_t maxBody = 0;
    bool overCap = false;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
};

// The cap is tested before appending, so the body never grows past it: with a cap of 1048576 and
// 1048000 bytes held, a chunk of 1000 is refused. A body of exactly the cap passes.
size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > t->maxBody) {
        t->overCap = true;
        return 0;  // makes libcurl end the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

engine::HttpResponse failure(const std::string& url, int status, const std::string& why) {
    return {false, status, {}, why + ": " + url};
}

engine::HttpResponse result(Transfer& t, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    int st = static_cast<int>(status);
    // Tested before the general error, because a refused chunk arrives as a write error whose text
    // would hide the real reason.
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED)
        return failure(t.url, st, "body over " + std::to_string(t.maxBody) + " bytes");
    if (code != CURLE_OK) return failure(t.url, st, t.error[0] ? t.error : curl_easy_strerror(code));
    // The body of an error answer is kept, although the response is marked as failed.
    if (st < 200 || st > 299) return {false, st, std::move(t.body), "HTTP " + std::to_string(st) + ": " + t.url};
    return {true, st, std::move(t.body), {}};
}

}  // namespace

CurlHttpClient::CurlHttpClient(Poster poster, CurlHttpSettings settings)
    : poster_(std::move(poster)), settings_(settings) {
    initCurlOnce();
    multi_ = curl_multi_init();
    // Started last, since the worker reads the multi handle and the settings at once.
    worker_ = std::thread([this] { run(); });
}

CurlHttpClient::~CurlHttpClient() { shutdown(); }

void CurlHttpClient::get(const std::string& url, std::function<void(engine::HttpResponse)> done) {
    // Copies the poster into the callback, so the worker needs nothing from this object to deliver
    // the answer.
    fetch(url, [post = poster_, done = std::move(done)](engine::HttpResponse response) {
        post([done, response = std::move(response)]() mutable { done(std::move(response)); });
    });
}

void CurlHttpClient::fetch(const std::string& url, WorkerDone done) {
    std::lock_guard lock(mutex_);
    // After shutdown the request is dropped and its callback does not run.
    if (stopping_) return;
    queue_.push_back({url, std::move(done)});
    // Under the lock, so shutdown cannot free the multi handle meanwhile.
    curl_multi_wakeup(multi_);
}

void CurlHttpClient::shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
        curl_multi_wakeup(multi_);
    }
    // Joined with the mutex released, because the worker needs it to see the stop flag. A worker
    // callback must not call this: a thread cannot join itself.
    worker_.join();
    curl_multi_cleanup(multi_);
    multi_ = nullptr;
}

void CurlHttpClient::run() {
    CURLM* multi = multi_;
    std::vector<std::unique_ptr<Transfer>> active;
    // Turns a queued request into a running transfer. Whatever fails here calls back at once on
    // the worker and never enters the active list.
    auto start = [&](Pending& p) {
        if (!engine::isWebUrl(p.url)) {
            p.done(failure(p.url, 0, "not an http or https URL"));
            return;
        }
        auto t = std::make_unique<Transfer>();
        t->url = p.url;
        t->done = std::move(p.done);
        t->maxBody = settings_.maxBodyBytes;
        t->easy = curl_easy_init();
        CURL* e = t->easy;
        if (!e) {
            t->done(failure(t->url, 0, "cannot start a request"));
            return;
        }
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // The check above sees just the first address; this holds redirects to the same schemes.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        // libcurl reads its numeric options as variadic arguments, so the width has to be exactly
        // long.
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.connectTimeout.count()));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.totalTimeout.count()));
        // Lets libcurl refuse a declared length over the cap early; the write callback still
        // counts what really arrives.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings_.maxBodyBytes));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        // Keeps libcurl from using signals for timeouts, which would disturb the other threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // A name lookup still running at shutdown is left behind, not waited for.
        curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
        if (!settings_.userAgent.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, settings_.userAgent.c_str());
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        if (curl_easy_setopt(e, CURLOPT_URL, t->url.c_str()) != CURLE_OK ||
            curl_multi_add_handle(multi, e) != CURLM_OK) {
            t->done(failure(t->url, 0, "bad URL"));
            return;
        }
        active.push_back(std::move(t));
    };

    for (;;) {
        std::deque<Pending> fresh;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            // Taken in one swap so that requests start without the lock. A callback may then call
            // fetch itself without a deadlock.
            fresh.swap(queue_);
        }
        for (auto& p : fresh) start(p);

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // Both values are copied out first, because removing the handle invalidates the
            // message.
            CURL* e = msg->easy_handle;
            CURLcode code = msg->data.result;
            curl_multi_remove_handle(multi, e);
            for (auto it = active.begin(); it != active.end(); ++it) {
                if ((*it)->easy != e) continue;
                // Taken out of the list before the callback runs, yet kept alive through it, since
                // the result still reads the status from the handle.
                std::unique_ptr<Transfer> t = std::move(*it);
                active.erase(it);
                t->done(result(*t, code));
                break;
            }
        }
        // Sleeps until there is traffic, a wakeup or one second passes. A wakeup sent before the
        // wait begins is not lost: it ends the next wait.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Handles must leave the multi handle before the transfers' destructors clean them up. No
    // callbacks are made.
    for (auto& t : active) curl_multi_remove_handle(multi, t->easy);
}

}  // namespace backends
