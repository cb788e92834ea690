#pragma once
// A small HTTP server on 127.0.0.1 (a free port) that a test owns: each path answers with what
// the test scripts, including faults (silence, trickles, endless bodies, redirects). Every
// request's path is recorded. Stopping it closes every connection and joins its threads.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    class Reply {
    public:
        // Raw bytes; false once the client has gone.
        bool Send(const std::string& bytes);
        bool Status(int code, const std::string& body, const std::string& extraHeaders = "");
        // Waits, waking early when the server stops; false when it stopped.
        bool Sleep(double seconds);
        bool Stopping() const { return _server.Stopping(); }

    private:
        friend class LoopbackServer;
        Reply(LoopbackServer& server, int socket) : _server(server), _socket(socket) {}
        LoopbackServer& _server;
        int _socket;
    };
    using Handler = std::function<void(Reply&)>;

    LoopbackServer();
    ~LoopbackServer();

    int Port() const { return _port; }
    std::string Url(const std::string& path) const;
    void Route(const std::string& path, Handler handler);
    void Serve(const std::string& path, const std::string& body, const std::string& contentType = "application/json");
    std::vector<std::string> Hits() const;
    int HitCount(const std::string& path) const;
    bool Stopping() const { return _stop.load(); }
    void Stop();

    // A port on 127.0.0.1 where nothing listens.
    static int ClosedPort();

private:
    void AcceptLoop();
    void Handle(int socket);

    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    mutable std::mutex _mutex;
    std::map<std::string, Handler> _routes;
    std::vector<std::string> _hits;
    std::vector<int> _sockets;
    std::vector<std::thread> _threads;
    std::thread _acceptor;
};
