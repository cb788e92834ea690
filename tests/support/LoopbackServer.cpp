/*
 * Serves scripted HTTP answers over loopback sockets, with one thread accepting connections and a
 * further thread for each connection. A connection thread reads the request head, records the
 * path, looks up its handler and lets it write through a Reply. The mutex guards the routes and
 * hits shared with the test's thread, while the atomic stop flag is polled by the loops so that
 * they end soon after Stop. Sockets stay in a list until Stop closes them, after their threads
 * have been joined.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {
sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

const char* Reason(int code) {
    switch (code) {
        case 200: return "OK";
        case 204: return "No Content";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}
}  // namespace

bool LoopbackServer::Reply::Send(const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a vanished
        // client into an error return instead of a SIGPIPE that would kill the test process.
        ssize_t n = ::send(_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Each line in `extraHeaders` must end with "\r\n", because the blank line that closes the head is
// appended straight after it.
bool LoopbackServer::Reply::Status(int code, const std::string& body, const std::string& extraHeaders) {
    return Send("HTTP/1.1 " + std::to_string(code) + " " + Reason(code) + "\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body);
}

bool LoopbackServer::Reply::Sleep(double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (Stopping()) return false;
        // Sleeps in 5 ms slices so that a long scripted delay does not hold up Stop, which joins
        // this thread.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !Stopping();
}

LoopbackServer::LoopbackServer() {
    _listen = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Port 0 lets the system pick a free port; getsockname reads back which one it was.
    sockaddr_in address = Loopback(0);
    ::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(_listen, 16);
    socklen_t length = sizeof address;
    ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    // Started last, so the thread finds the socket already listening.
    _acceptor = std::thread([this] { AcceptLoop(); });
}

LoopbackServer::~LoopbackServer() { Stop(); }

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LoopbackServer::Route(const std::string& path, Handler handler) {
    std::lock_guard lock(_mutex);
    _routes[path] = std::move(handler);
}

void LoopbackServer::Serve(const std::string& path, const std::string& body, const std::string& contentType) {
    Route(path, [body, contentType](Reply& reply) { reply.Status(200, body, "Content-Type: " + contentType + "\r\n"); });
}

std::vector<std::string> LoopbackServer::Hits() const {
    std::lock_guard lock(_mutex);
    return _hits;
}

int LoopbackServer::HitCount(const std::string& path) const {
    int count = 0;
    // Compares the whole request target, so a query string counts as part of the path.
    for (const std::string& hit : Hits()) count += hit == path;
    return count;
}

void LoopbackServer::Stop() {
    // Only the first call does the work, so the destructor may follow an explicit Stop.
    if (_stop.exchange(true)) return;
    ::shutdown(_listen, SHUT_RDWR);
    // Once the acceptor has ended, nothing adds to `_sockets` or `_threads`, so the loops after
    // the locked block can read them without the mutex.
    if (_acceptor.joinable()) _acceptor.join();
    {
        std::lock_guard lock(_mutex);
        // Wakes threads blocked in send or recv. The lock is released before the joins, since a
        // connection thread may still need it to record its hit.
        for (int socket : _sockets) ::shutdown(socket, SHUT_RDWR);
    }
    for (auto& thread : _threads) thread.join();
    // Closed only after the joins, so a descriptor number cannot be reused while a thread still
    // holds it.
    for (int socket : _sockets) ::close(socket);
    ::close(_listen);
}

void LoopbackServer::AcceptLoop() {
    while (!_stop) {
        pollfd waiting{_listen, POLLIN, 0};
        // The 20 ms timeout bounds how long the loop goes without looking at the stop flag.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        int socket = ::accept(_listen, nullptr, nullptr);
        if (socket < 0) continue;
        std::lock_guard lock(_mutex);
        _sockets.push_back(socket);
        _threads.emplace_back([this, socket] { Handle(socket); });
    }
}

void LoopbackServer::Handle(int socket) {
    std::string request;
    char buffer[4096];
    // Reads up to the blank line that ends the headers, or until 64 KiB have arrived; a request
    // body is not waited for.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 && !_stop) {
        pollfd waiting{socket, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4:
    // "/a".
    size_t start = request.find(' '), end = request.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos) return;
    std::string path = request.substr(start + 1, end - start - 1);
    // The handler is copied under the lock but runs outside it, so a slow one blocks neither other
    // connections nor Hits. Paths without a route are recorded too.
    Handler handler;
    {
        std::lock_guard lock(_mutex);
        _hits.push_back(path);
        if (auto it = _routes.find(path); it != _routes.end()) handler = it->second;
    }
    Reply reply(*this, socket);
    if (handler) handler(reply);
    else reply.Status(404, "not here");
    ::shutdown(socket, SHUT_WR);
}

// Binds to a port the system picks, notes its number and closes the socket without ever listening
// on it.
int LoopbackServer::ClosedPort() {
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}
