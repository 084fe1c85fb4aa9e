// The start shared by the web interface's servers.
#include "web/serving_start.h"

#include <csignal>

#include "gazetteer/gazetteer.h"
#include "platform/console.h"
#include "time/time_zone_rule.h"

ServeAddress startServing(const BatchOptions& o) {
    ServeAddress a;
    a.host = o.serve_host.empty() ? kServeDefaultHost : o.serve_host;
    a.port = o.serve_port < 0 ? kServeDefaultPort : o.serve_port;
    if (a.host != kServeDefaultHost && a.host != "::1" && a.host != "localhost") {
        conErrorf("halvenor: warning: --host %s: the calendar is open to every machine that reaches this address, "
                  "without a password and without encryption\n", a.host.c_str());
    }
    // The console as every request needs it: no pauses, UTF-8.
    setConsoleBatchMode(true);
    setConsoleCharset(Charset::Utf8);
    std::signal(SIGPIPE, SIG_IGN);
    return a;
}

void loadWebContext(WebContext& context) {
    context.legend = loadWebLegend();
    context.gazetteer = readGazetteer();
    loadZoneDatabase();
    if (!context.legend.found) conErrorf("halvenor: note: legend.txt not found: the help and the list are empty\n");
    for (const std::string& note : context.legend.notes) conErrorf("halvenor: note: %s\n", note.c_str());
}
