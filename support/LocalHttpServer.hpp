#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace support {

// What the server answers on one path.
struct HttpRoute {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body{};
    std::vector<std::pair<std::string, std::string>> headers{};  // extra header lines
    std::chrono::milliseconds delay{0};  // before the answer is sent
    bool neverAnswer = false;            // keeps the connection open and silent until the server stops
    bool declareLength = true;           // false: no Content-Length, the body ends when the connection closes
};

struct RecordedRequest {
    std::string method;
    std::string target;  // path and query, as sent
    std::map<std::string, std::string> headers;  // names in lower case
};

// A real HTTP/1.1 server on 127.0.0.1 at a port the system picks. Every
// connection is served on its own thread, one request each; paths with no
// route get a 404.
class LocalHttpServer {
public:
    // Throws std::runtime_error when it cannot listen.
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Routes match the path without its query.
    void route(const std::string& path, HttpRoute answer);
    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `target`.
    std::string url(const std::string& target) const;
    std::vector<RecordedRequest> requests() const;

private:
    void acceptLoop();
    void serve(int fd);
    bool readRequest(int fd, RecordedRequest& out);
    void answer(int fd, const HttpRoute& route);

    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, HttpRoute> routes_;
    std::vector<RecordedRequest> requests_;
    std::vector<int> openFds_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace support
