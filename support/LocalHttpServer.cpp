/*
 * Serves prepared answers over loopback sockets. An acceptor thread hands each connection to a
 * thread of its own, which reads the request head, records it, finds its route, waits out the
 * delay and writes the answer. The mutex guards the state these threads share with callers, such
 * as routes, recorded requests and open sockets. To stop, the destructor sets a flag under that
 * mutex, then wakes delayed answers through the condition variable and polling threads through a
 * pipe, and joins them all.
 */
#include "support/LocalHttpServer.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace support {

namespace {

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

std::string lower(std::string s) {
    // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t");
    // Lines are split at "\n", so the "\r" of each line ending is still there to be cut off.
    auto e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error(std::string("local HTTP server: socket: ") + std::strerror(errno));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one it was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 64) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
        ::pipe2(wakeFds_, O_CLOEXEC) != 0) {
        // Copied before close, which may overwrite errno.
        std::string why = std::strerror(errno);
        ::close(listenFd_);
        throw std::runtime_error("local HTTP server: cannot listen on 127.0.0.1: " + why);
    }
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Shut down, not closed: this ends a blocked send, while the serving thread still owns the
        // descriptor and closes it.
        for (int fd : openFds_) ::shutdown(fd, SHUT_RDWR);
    }
    stopped_.notify_all();
    // No thread reads this byte, so the pipe stays readable and one write wakes every poll on it.
    char one = 1;
    while (::write(wakeFds_[1], &one, 1) < 0 && errno == EINTR) {
    }
    // The acceptor goes first because it alone adds to connections_; after that the list can be
    // walked without the lock. Holding the lock while joining would deadlock with serve().
    acceptor_.join();
    for (auto& t : connections_) t.join();
    ::close(listenFd_);
    ::close(wakeFds_[0]);
    ::close(wakeFds_[1]);
}

void LocalHttpServer::route(const std::string& path, HttpRoute answer) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(answer);
}

std::string LocalHttpServer::url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
}

std::vector<RecordedRequest> LocalHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LocalHttpServer::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        // A connection accepted during shutdown is either in openFds_ before the destructor walks
        // it, or is closed here.
        if (stopping_) {
            ::close(fd);
            return;
        }
        openFds_.push_back(fd);
        connections_.emplace_back([this, fd] { serve(fd); });
    }
}

// Reads the request head; the server only answers GET-like requests without a body.
bool LocalHttpServer::readRequest(int fd, RecordedRequest& out) {
    std::string head;
    char buf[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        // Tested before each read, so an unfinished head can reach at most 65536 + 4096 bytes.
        if (head.size() > 65536) return false;
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (fds[1].revents) return false;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        head.append(buf, static_cast<size_t>(n));
    }
    std::istringstream lines(head.substr(0, head.find("\r\n\r\n")));
    std::string line;
    std::getline(lines, line);
    std::istringstream first(line);
    first >> out.method >> out.target;
    if (out.method.empty() || out.target.empty()) return false;
    while (std::getline(lines, line)) {
        auto colon = line.find(':');
        // Split at the first colon only: "Host: localhost:8080" is stored as "host" with
        // "localhost:8080". A repeated header keeps its last value.
        if (colon != std::string::npos) out.headers[lower(trim(line.substr(0, colon)))] = trim(line.substr(colon + 1));
    }
    return true;
}

void LocalHttpServer::serve(int fd) {
    RecordedRequest request;
    if (readRequest(fd, request)) {
        HttpRoute route{.status = 404, .body = "not found"};
        {
            std::unique_lock lock(mutex_);
            // Recorded before the wait, so requests() already shows a request whose answer is
            // delayed or never comes.
            requests_.push_back(request);
            // "/a?x=1" is looked up as "/a"; without a "?" find gives npos and substr keeps the
            // whole target.
            auto it = routes_.find(request.target.substr(0, request.target.find('?')));
            if (it != routes_.end()) route = it->second;
            // Waiting releases the mutex, so a slow route does not hold up other connections. The
            // route was copied, so it cannot change meanwhile.
            if (route.neverAnswer)
                stopped_.wait(lock, [this] { return stopping_; });
            else
                stopped_.wait_for(lock, route.delay, [this] { return stopping_; });
        }
        // answer() locks the mutex itself, so the lock above must be released by now.
        answer(fd, route);
    }
    std::lock_guard lock(mutex_);
    // Removed and closed under one lock, so the destructor cannot shut down a descriptor number
    // that has since been reused.
    openFds_.erase(std::find(openFds_.begin(), openFds_.end(), fd));
    ::close(fd);
}

void LocalHttpServer::answer(int fd, const HttpRoute& route) {
    {
        std::lock_guard lock(mutex_);
        // A route that never answers also ends up here once the server stops, and sends nothing.
        if (stopping_) return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(route.status) + " " + reason(route.status) + "\r\n";
    out += "Content-Type: " + route.contentType + "\r\n";
    if (route.declareLength) out += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    for (const auto& [name, value] : route.headers) out += name + ": " + value + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += route.body;
    size_t sent = 0;
    while (sent < out.size()) {
        // May take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that hung up
        // into an error instead of a SIGPIPE that would end the process.
        ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
}

}  // namespace support
