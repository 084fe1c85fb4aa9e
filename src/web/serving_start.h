// What a server of the web interface does before it listens, whatever
// carries it: the address asked for, the console set for requests, and the
// context read once for all of them.
#pragma once

#include <string>

#include "records/job_options.h"
#include "web/routes.h"

struct ServeAddress {
    std::string host;
    int port = 0;
};

// The host and port of --serve (the defaults when none is given), with a
// warning on standard error for an address other machines reach; the
// console without pauses and in UTF-8; SIGPIPE ignored (a client that goes
// away ends its connection, not the server).
ServeAddress startServing(const BatchOptions& o);

// The help file, the gazetteer and the zone database, read once before the
// threads start; the help file's notes on standard error.
void loadWebContext(WebContext& context);
