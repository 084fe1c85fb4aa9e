// A benchmark peer of the program's server (src/web/web_server.cpp), not a
// part of the program: the same pages (webRespond, readRequestTarget) under
// the same rules, on Boost.Beast over Asio instead of libmicrohttpd, so that
// bench/serve_load.py and the tests of tests/serve/ can be run against both.
//
// One io_context run by one thread per usable processor (at least two; or
// one io_context a thread: Contexts below), the pages reckoned on those
// threads as libmicrohttpd's polling threads do; a deadline of 10 s for
// each request's head (from the connection's start or the previous
// answer), 8 KB and 64 lines for a head, at most 128 connections per
// address and 4096 in all, pipelined requests answered in order, a request
// with a body refused and its connection closed, keep-alive, and an end on
// SIGINT/SIGTERM taken by the main thread. Any other command line runs the
// program's own job (its batch job, or with no arguments its interactive
// calendar), so that the tests can run it whole.
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "app/batch.h"
#include "cli/batch_options.h"
#include "console/year_loop.h"
#include "jobs/program_year.h"
#include "pages/page_html.h"
#include "pages/web_legend.h"
#include "platform/console.h"
#include "platform/cpu_count.h"
#include "platform/executable_path.h"
#include "platform/standard_streams.h"
#include "records/program.h"
#include "web/request_target.h"
#include "web/routes.h"
#include "web/server_limits.h"
#include "web/serving_start.h"

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

constexpr auto kSendDeadline = std::chrono::seconds(10);  // for the whole answer
constexpr std::uint32_t kHeadBytes = 8 * 1024;  // the request line and the header lines
constexpr size_t kReadBufferBytes = 16 * 1024;  // a head and what follows it

// The connections open, in all and by address.
class ConnectionCount {
public:
    explicit ConnectionCount(unsigned most) : most_(most) {}

    bool admit(const net::ip::address& address) {
        const std::lock_guard<std::mutex> lock(mutex_);
        unsigned& from = by_address_[address];
        if (all_ >= most_ || from >= std::min(kConnectionsPerAddress, most_)) {
            if (from == 0) by_address_.erase(address);
            return false;
        }
        ++from;
        ++all_;
        return true;
    }

    void release(const net::ip::address& address) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto it = by_address_.find(address);
        if (it != by_address_.end() && --it->second == 0) by_address_.erase(it);
        --all_;
    }

private:
    std::mutex mutex_;
    const unsigned most_;
    unsigned all_ = 0;
    std::map<net::ip::address, unsigned> by_address_;
};

struct Server {
    WebContext context;
    ConnectionCount connections;
};

WebResponse refusal(int status, const std::string& parameter, const std::string& rule) {
    return WebResponse{status, "text/html; charset=utf-8", webErrorPage(status, parameter, rule), ""};
}

// The Date header of this second (RFC 9110's IMF-fixdate), kept per thread.
const std::string& httpDate() {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    thread_local std::time_t shown = -1;
    thread_local std::string text;
    const std::time_t now = std::time(nullptr);
    if (now != shown) {
        std::tm t{};
        gmtime_r(&now, &t);
        char line[40];
        std::snprintf(line, sizeof line, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[t.tm_wday], t.tm_mday,
                      kMonths[t.tm_mon], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
        text = line;
        shown = now;
    }
    return text;
}

std::string_view viewOf(beast::string_view s) { return {s.data(), s.size()}; }

// One connection: a head read within its deadline, its answer, the next head.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket&& socket, Server& server, const net::ip::address& peer)
        : stream_(std::move(socket)), server_(server), peer_(peer), buffer_(kReadBufferBytes) {}
    ~Session() { server_.connections.release(peer_); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void start() {
        net::dispatch(stream_.get_executor(), beast::bind_front_handler(&Session::readHead, shared_from_this()));
    }

private:
    void readHead() {
        parser_.emplace();
        parser_->header_limit(kHeadBytes);
        // Bodies are never read: one announced is refused at its head.
        parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
        // The deadline holds for the whole head, however slowly it trickles.
        stream_.expires_after(kHeadDeadline);
        http::async_read_header(stream_, buffer_, *parser_,
                                beast::bind_front_handler(&Session::onHead, shared_from_this()));
    }

    void onHead(beast::error_code ec, size_t taken) {
        if (ec == http::error::header_limit) {
            // 414 while the request line has not ended, 431 after it (the
            // parser takes the request line from the buffer once it ends).
            const auto data = buffer_.data();
            const std::string_view read(static_cast<const char*>(data.data()), data.size());
            const bool line_ended = taken > 0 || read.find("\r\n") != std::string_view::npos;
            send(line_ended ? refusal(431, "", "at most " + std::to_string(kHeadBytes) + " bytes of header lines")
                            : refusal(414, "", "a request line of at most " + std::to_string(kHeadBytes) + " bytes"),
                 false, true);
            return;
        }
        if (ec && ec.category() == beast::error_code(http::error::bad_target).category() &&
            ec != http::error::end_of_stream && ec != http::error::partial_message) {
            send(refusal(400, "", "the request could not be read"), false, true);
            return;
        }
        if (ec) return;  // closed, reset or late: the connection ends with this session
        const auto& request = parser_->get();
        const std::string verb(request.method_string());
        const bool head_only = verb == "HEAD";
        version_10_ = request.version() < 11;
        const bool keep = request.keep_alive();
        const std::string_view length = viewOf(request[http::field::content_length]);
        const bool has_body = request.count(http::field::transfer_encoding) > 0 ||
                              length.find_first_not_of('0') != std::string_view::npos;
        if (has_body) {
            if (verb == "GET" || verb == "HEAD") {
                send(refusal(400, "", "a " + verb + " request takes no body"), head_only, true);
            } else {
                send(refusal(405, "", "the pages answer GET (and HEAD) only, not " + verb), false, true);
            }
            return;
        }
        if (static_cast<size_t>(std::distance(request.begin(), request.end())) > kMaxHeaders) {
            send(refusal(431, "", "at most " + std::to_string(kMaxHeaders) + " header lines"), head_only, true);
            return;
        }
        RequestTarget target;
        TargetError bad;
        if (!readRequestTarget(viewOf(request.target()), &target, &bad)) {
            send(refusal(400, bad.parameter, bad.rule), head_only, !keep);
            return;
        }
        try {
            send(webRespond(server_.context, verb, target.path, target.params), head_only, !keep);
        } catch (const std::exception&) {
            send(refusal(500, "", "the page failed"), head_only, true);
        }
    }

    // Sends r whole: the headers and the body in one write.
    void send(WebResponse r, bool head_only, bool close) {
        response_ = {};
        response_.version(11);
        response_.result(static_cast<unsigned>(r.status));
        response_.set(http::field::date, httpDate());
        if (close) {
            response_.set(http::field::connection, "close");
        } else if (version_10_) {
            response_.set(http::field::connection, "Keep-Alive");
        }
        for (const auto& header : kSafetyHeaders) response_.set(header[0], header[1]);
        response_.set(http::field::content_type, r.content_type);
        if (!r.filename.empty()) {
            response_.set(http::field::content_disposition, "attachment; filename=\"" + r.filename + "\"");
        }
        if (r.status == 405) response_.set(http::field::allow, kWebAllowedMethods);
        // A HEAD answer: the length of the body it leaves out.
        response_.content_length(r.body.size());
        if (!head_only) response_.body() = std::move(r.body);
        close_ = close;
        stream_.expires_after(kSendDeadline);
        http::async_write(stream_, response_, beast::bind_front_handler(&Session::onSent, shared_from_this()));
    }

    void onSent(beast::error_code ec, size_t) {
        if (ec) return;
        if (close_) {
            // Nothing more is read: what the client sent after is not run.
            stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
            return;
        }
        readHead();
    }

    beast::tcp_stream stream_;
    Server& server_;
    const net::ip::address peer_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::empty_body>> parser_;
    http::response<http::string_body> response_;
    bool version_10_ = false;
    bool close_ = false;
};

// The threads and their io_contexts: one io_context that every thread runs
// (each connection on a strand of it), or with HALVENOR_BEAST_CONTEXTS set to
// "per-thread" one io_context for each thread, as libmicrohttpd gives each
// of its threads an epoll of its own, the connections dealt out in turn.
class Contexts {
public:
    Contexts(unsigned threads, bool per_thread) : per_thread_(per_thread) {
        for (unsigned k = 0; k < (per_thread ? threads : 1); ++k) {
            contexts_.push_back(std::make_unique<net::io_context>(per_thread ? 1 : static_cast<int>(threads)));
            // Runs until stopped, with or without a connection.
            guards_.push_back(net::make_work_guard(*contexts_.back()));
        }
        for (unsigned k = 0; k < threads; ++k) runs_.push_back(contexts_[k % contexts_.size()].get());
    }

    net::io_context& first() { return *contexts_.front(); }

    // Where the next connection runs.
    net::any_io_executor next() {
        if (!per_thread_) return net::make_strand(*contexts_.front());
        return contexts_[next_++ % contexts_.size()]->get_executor();
    }

    void start() {
        for (net::io_context* c : runs_) threads_.emplace_back([c] { c->run(); });
    }

    void stop() {
        for (auto& c : contexts_) c->stop();
        for (std::thread& t : threads_) t.join();
    }

private:
    const bool per_thread_;
    std::vector<std::unique_ptr<net::io_context>> contexts_;
    std::vector<net::executor_work_guard<net::io_context::executor_type>> guards_;
    std::vector<net::io_context*> runs_;  // the io_context of each thread
    std::vector<std::thread> threads_;
    size_t next_ = 0;  // taken on the acceptor's thread alone
};

class Listener {
public:
    Listener(Contexts& contexts, tcp::acceptor& acceptor, Server& server)
        : contexts_(contexts), acceptor_(acceptor), server_(server) {}

    void accept() {
        acceptor_.async_accept(contexts_.next(), [this](beast::error_code ec, tcp::socket socket) {
            if (ec == net::error::operation_aborted) return;
            if (!ec) admit(std::move(socket));
            accept();
        });
    }

private:
    // A connection beyond a limit is closed unanswered.
    void admit(tcp::socket socket) {
        beast::error_code ec;
        const tcp::endpoint peer = socket.remote_endpoint(ec);
        if (ec || !server_.connections.admit(peer.address())) return;
        socket.set_option(tcp::no_delay(true), ec);
        std::make_shared<Session>(std::move(socket), server_, peer.address())->start();
    }

    Contexts& contexts_;
    tcp::acceptor& acceptor_;
    Server& server_;
};

std::string urlOf(const std::string& host, int port) {
    const bool v6 = host.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
}

// Listens at host:port (port 0: any free port); false when it cannot.
bool listenAt(net::io_context& context, tcp::acceptor& acceptor, const std::string& host, int port) {
    beast::error_code ec;
    tcp::resolver resolver(context);
    const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive |
                                                                        tcp::resolver::numeric_service, ec);
    if (ec) return false;
    for (const auto& entry : found) {
        acceptor.open(entry.endpoint().protocol(), ec);
        if (ec) continue;
        acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
        acceptor.bind(entry.endpoint(), ec);
        if (!ec) acceptor.listen(kListenBacklog, ec);
        if (!ec) return true;
        acceptor.close(ec);
    }
    return false;
}

int serve(const BatchOptions& o) {
    const ServeAddress address = startServing(o);
    const std::string& host = address.host;
    const int port = address.port;

    Server server{WebContext{}, ConnectionCount(connectionLimit())};
    loadWebContext(server.context);

    const unsigned threads = std::max(2u, usableCpuCount());
    const char* layout = std::getenv("HALVENOR_BEAST_CONTEXTS");
    Contexts contexts(threads, layout != nullptr && std::string(layout) == "per-thread");
    tcp::acceptor acceptor(contexts.first());
    if (!listenAt(contexts.first(), acceptor, host, port)) {
        conErrorf("beast_candidate_server: cannot listen at %s port %d\n", host.c_str(), port);
        return 1;
    }
    Listener listener(contexts, acceptor, server);
    listener.accept();

    // The signals that end the server are taken by this thread alone.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    contexts.start();
    conPrintf("Halvenor serves the calendar at %s (Ctrl+C ends it)\n",
              urlOf(host, acceptor.local_endpoint().port()).c_str());
    conFlush();

    int sig = 0;
    sigwait(&stop_signals, &sig);
    contexts.stop();
    pthread_sigmask(SIG_UNBLOCK, &stop_signals, nullptr);
    conPrintf("Halvenor stopped serving.\n");
    conFlush();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setExecutablePath(argv[0]);
    const StandardStreams streams = openClosedStandardStreams();
    if (argc < 2) {
        // The program's interactive calendar, as src/app/main.cpp runs it.
        Program program;
        startUp(program);
        runYearLoop(program);
        programEnd(0);
    }
    BatchOptions o{};
    std::string error;
    if (parseBatchOptions(argc, argv, &o, &error) != 0 || o.action != BatchAction::Serve) {
        runBatch(argc, argv, streams);  // the program's own job, refusals included
    }
    if (streams.output_closed && !streams.error_closed) {
        conErrorf("halvenor: note: standard output is closed: the server's address follows on standard error\n");
        dup2(STDERR_FILENO, STDOUT_FILENO);
    }
    programEnd(serve(o));
}
