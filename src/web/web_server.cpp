// The server: libmicrohttpd with a pool of event-driven threads (epoll),
// so that a connection waiting for its client holds no thread; a deadline
// for each request's head, limits on connections per address and in all,
// the safety headers of every answer, the routes for every method and path,
// and an end on SIGINT/SIGTERM taken by the main thread.
#include "web/web_server.h"

#include <fcntl.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/console.h"
#include "platform/cpu_count.h"
#include "web/head_deadline.h"
#include "web/microhttpd_library.h"
#include "pages/page_html.h"
#include "web/request_target.h"
#include "web/routes.h"
#include "web/server_limits.h"
#include "web/serving_start.h"

namespace {

constexpr unsigned kIdleTimeoutSeconds = 10;  // a connection neither side uses
constexpr size_t kConnectionMemoryBytes = 16 * 1024;  // a request's head and more

struct Server {
    Microhttpd mhd;
    WebContext context;
    HeadDeadline deadline{kHeadDeadline};
};

// What a request carries from its first line to its end.
struct Exchange {
    std::string target;  // as the client sent it, undecoded
    bool head_checked = false;
};

void freeBody(void* body) { delete static_cast<std::string*>(body); }

// Queues r whole: the headers and the body go out together.
MHD_Result answer(const Microhttpd& mhd, MHD_Connection* connection, const WebResponse& r, bool close) {
    auto* body = new std::string(r.body);
    MHD_Response* response =
        mhd.response_from_buffer(body->size(), body->data(), freeBody, body);
    if (response == nullptr) {
        delete body;
        return MHD_NO;
    }
    for (const auto& header : kSafetyHeaders) mhd.add_response_header(response, header[0], header[1]);
    mhd.add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, r.content_type.c_str());
    if (!r.filename.empty()) {
        const std::string disposition = "attachment; filename=\"" + r.filename + "\"";
        mhd.add_response_header(response, "Content-Disposition", disposition.c_str());
    }
    if (r.status == 405) mhd.add_response_header(response, MHD_HTTP_HEADER_ALLOW, kWebAllowedMethods);
    if (close) mhd.add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = mhd.queue_response(connection, static_cast<unsigned>(r.status), response);
    mhd.destroy_response(response);
    return queued;
}

WebResponse refusal(int status, const std::string& parameter, const std::string& rule) {
    return WebResponse{status, "text/html; charset=utf-8", webErrorPage(status, parameter, rule), ""};
}

bool hasBody(const Microhttpd& mhd, MHD_Connection* connection) {
    const char* length = mhd.lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    const char* coding =
        mhd.lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING);
    return coding != nullptr || (length != nullptr && std::strspn(length, "0") != std::strlen(length));
}

void* requestBegins(void* cls, const char* uri, MHD_Connection* connection) {
    static_cast<Server*>(cls)->deadline.headArrived(connection);
    return new Exchange{uri != nullptr ? uri : ""};
}

void requestEnds(void* cls, MHD_Connection* connection, void** request, MHD_RequestTerminationCode) {
    delete static_cast<Exchange*>(*request);
    *request = nullptr;
    static_cast<Server*>(cls)->deadline.answered(connection);
}

void connectionNotice(void* cls, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
    Server& server = *static_cast<Server*>(cls);
    HeadDeadline& deadline = server.deadline;
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        const MHD_ConnectionInfo* info = server.mhd.get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        if (info != nullptr) deadline.opened(connection, info->connect_fd);
    } else {
        deadline.closed(connection);
    }
}

MHD_Result handle(void* cls, MHD_Connection* connection, const char*, const char* method, const char*,
                  const char*, size_t*, void** request) {
    Server& server = *static_cast<Server*>(cls);
    auto* exchange = static_cast<Exchange*>(*request);
    if (exchange == nullptr) return MHD_NO;
    const std::string verb = method != nullptr ? method : "";
    // The head alone: a request with a body, or with too many header lines,
    // is answered at once, which ends the connection (libmicrohttpd reads
    // no further request after an answer given before the request's end).
    // Any other request is answered on the next call, at its end, and the
    // connection may carry the next one.
    if (!exchange->head_checked) {
        exchange->head_checked = true;
        if (hasBody(server.mhd, connection)) {
            if (verb == "GET" || verb == "HEAD") {
                return answer(server.mhd, connection, refusal(400, "", "a " + verb + " request takes no body"), true);
            }
            return answer(server.mhd, connection, refusal(405, "", "the pages answer GET (and HEAD) only, not " + verb), true);
        }
        if (server.mhd.get_connection_values(connection, MHD_HEADER_KIND, nullptr, nullptr) >
            static_cast<int>(kMaxHeaders)) {
            return answer(server.mhd, connection, refusal(431, "", "at most " + std::to_string(kMaxHeaders) + " header lines"),
                          true);
        }
        return MHD_YES;
    }
    RequestTarget target;
    TargetError bad;
    if (!readRequestTarget(exchange->target, &target, &bad)) {
        return answer(server.mhd, connection, refusal(400, bad.parameter, bad.rule), false);
    }
    try {
        return answer(server.mhd, connection, webRespond(server.context, verb, target.path, target.params), false);
    } catch (const std::exception&) {
        return answer(server.mhd, connection, refusal(500, "", "the page failed"), true);
    }
}

std::string urlOf(const std::string& host, int port) {
    const bool v6 = host.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
}

// A listening socket at host:port (port 0: any free port); -1 when none.
int listenAt(const std::string& host, int port, int* bound_port, bool* v6) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    int fd = -1;
    for (const addrinfo* a = found; a != nullptr && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) continue;
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(fd, a->ai_addr, a->ai_addrlen) != 0 || listen(fd, kListenBacklog) != 0) {
            close(fd);
            fd = -1;
            continue;
        }
        *v6 = a->ai_family == AF_INET6;
    }
    freeaddrinfo(found);
    if (fd < 0) return -1;
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    *bound_port = ntohs(addr.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port
                                                   : reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
    return fd;
}

}  // namespace

int runWebServer(const BatchOptions& o) {
    const ServeAddress address = startServing(o);
    const std::string& host = address.host;
    const int port = address.port;

    Server server;
    std::string missing;
    if (!loadMicrohttpd(&server.mhd, &missing)) {
        conErrorf("halvenor: --serve needs libmicrohttpd (the Debian package libmicrohttpd12): %s\n", missing.c_str());
        return 1;
    }
    loadWebContext(server.context);

    int bound = -1;
    bool v6 = false;
    const int listener = listenAt(host, port, &bound, &v6);
    if (listener < 0) {
        conErrorf("halvenor: cannot listen at %s port %d (in use, or not an address of this machine)\n", host.c_str(),
                  port);
        return 1;
    }

    // The signals that end the server are taken by this thread alone: the
    // server's threads start with them blocked.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    const unsigned threads = std::max(2u, usableCpuCount());
    const unsigned limit = connectionLimit();
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL;
    if (v6) flags |= MHD_USE_IPv6;
    MHD_Daemon* daemon = server.mhd.start_daemon(
        flags, 0, nullptr, nullptr, handle, &server,
        MHD_OPTION_LISTEN_SOCKET, static_cast<MHD_socket>(listener),
        MHD_OPTION_THREAD_POOL_SIZE, threads,
        MHD_OPTION_CONNECTION_LIMIT, limit,
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, std::min(kConnectionsPerAddress, limit),
        MHD_OPTION_CONNECTION_TIMEOUT, kIdleTimeoutSeconds,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemoryBytes,
        MHD_OPTION_URI_LOG_CALLBACK, requestBegins, &server,
        MHD_OPTION_NOTIFY_COMPLETED, requestEnds, &server,
        MHD_OPTION_NOTIFY_CONNECTION, connectionNotice, &server,
        MHD_OPTION_SIGPIPE_HANDLED_BY_APP, 1,
        MHD_OPTION_END);
    if (daemon == nullptr) {
        pthread_sigmask(SIG_UNBLOCK, &stop_signals, nullptr);
        close(listener);
        conErrorf("halvenor: the server could not start at %s port %d\n", host.c_str(), bound);
        return 1;
    }
    conPrintf("Halvenor serves the calendar at %s (Ctrl+C ends it)\n", urlOf(host, bound).c_str());
    conFlush();

    int sig = 0;
    sigwait(&stop_signals, &sig);
    server.mhd.stop_daemon(daemon);
    close(listener);
    pthread_sigmask(SIG_UNBLOCK, &stop_signals, nullptr);
    conPrintf("Halvenor stopped serving.\n");
    conFlush();
    return 0;
}
